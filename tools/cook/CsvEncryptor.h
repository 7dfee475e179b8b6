#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "cook/jobs/Plan.h"

namespace vask {

/// Turns the plain tables of the content into the enciphered assets that the game reads.
class CsvEncryptor {
public:
    /// Plans `Table/<name>.csv` for each CSV file at any depth below `tables`, under the `tableKey` of the settings.
    static void EncryptCsvFiles(Plan& plan, const std::filesystem::path& content);

    /// AES-256-CBC with a zero initialisation vector, as one line of Base64.
    static Result<std::string> Encrypt(std::string_view text, std::string_view key);
};

}  // namespace vask
