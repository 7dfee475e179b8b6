#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

// AES-256 in CBC mode with PKCS7 padding. It hides data but does not prove it unchanged.

namespace vask {

inline constexpr size_t kAesKeySize = 32;
inline constexpr size_t kAesBlockSize = 16;  ///< Also the size of the initialisation vector.

Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
Result<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace vask
