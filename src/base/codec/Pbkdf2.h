#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Derives `size` bytes from a password with PBKDF2-HMAC-SHA256.
Result<std::string> Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t size);

/// Compares secrets in a time that does not tell where they differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace vask
