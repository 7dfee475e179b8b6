#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Global.h"

namespace vask {

/// The pages that the game can open in the browser. The button of an empty address is hidden.
struct WebAddresses {
    std::string update;  ///< The store page, for when the server asks for a newer version.
    std::string privacyPolicy;
    std::string community;
    std::string otherGame;
    std::string review;

    FIELDS(update, privacyPolicy, community, otherGame, review)
};

/// Those of the settings, from the application's start.
inline Global<WebAddresses> webAddresses;

}  // namespace vask
