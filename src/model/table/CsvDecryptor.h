#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Service.h"

namespace vask {

/// Holds the key of the tables and reads what the cook's `CsvEncryptor` wrote.
class CsvDecryptor : public Service<CsvDecryptor> {
public:
    explicit CsvDecryptor(std::string key) : key_(std::move(key)) {}

    static Result<std::string> Decrypt(std::string_view encryptedText);

private:
    std::string key_;
};

}  // namespace vask
