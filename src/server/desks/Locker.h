#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Where a take-over is kept and the key that seals it. Both follow from the user id and the password together, and
/// neither gives the password away.
class Locker {
public:
    static Result<Locker> For(std::string_view userId, std::string_view password, std::string_view salt, int rounds);

    const std::string& name() const { return name_; }

    Result<std::string> Seal(std::string_view save) const;
    Result<std::string> Unseal(std::string_view sealed) const;

private:
    Locker(std::string name, std::string key) : name_(std::move(name)), key_(std::move(key)) {}

    std::string name_;
    std::string key_;
};

}  // namespace vask
