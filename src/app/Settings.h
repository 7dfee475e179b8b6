#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Result.h"
#include "model/utility/StringEncryptor.h"
#include "shell/WebAddresses.h"

namespace vask {

/// What whoever publishes the game decides, from `settings.json`.
struct Settings {
    std::string tableKey;       ///< The key of the enciphered tables: 32 ASCII characters.
    std::string serverAddress;  ///< Empty for the built-in server.
    WebAddresses webAddresses;
    StringEncryptor stringEncryptor;

    FIELDS(tableKey, serverAddress, webAddresses, stringEncryptor)

    /// Reads them from the assets.
    static Result<Settings> Load();
};

}  // namespace vask
