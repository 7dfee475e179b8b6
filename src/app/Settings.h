#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Result.h"
#include "model/utility/StringEncryptor.h"

namespace vask {

/// The pages that the game can open in the browser. An empty address opens nothing.
struct WebAddresses {
    std::string update;  ///< The store page, for when the server asks for a newer version.
    std::string privacyPolicy;
    std::string community;
    std::string otherGame;
    std::string review;

    FIELDS(update, privacyPolicy, community, otherGame, review)
};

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
