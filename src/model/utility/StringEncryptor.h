#pragma once

#include <string>
#include <string_view>

#include "base/Fields.h"
#include "base/Result.h"

namespace vask {

/// Enciphers short texts to Base64 with a key derived from a password and a salt, which are settings.
struct StringEncryptor {
    std::string password;
    std::string salt;

    FIELDS(password, salt)

    Result<std::string> Encrypt(std::string_view text) const;
    Result<std::string> Decrypt(std::string_view text) const;
};

}  // namespace vask
