#pragma once

#include <string>
#include <string_view>

namespace vask {

/// Makes user ids and take-over passwords, which nobody can predict.
struct PasswordGenerator {
    /// Players copy these by hand, so i, l and o, which pass for digits, are left out.
    static constexpr std::string_view passwordChars = "0123456789abcdefghjkmnpqrstuvwxyz";

    static std::string GeneratePassword(size_t length);
};

}  // namespace vask
