#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Global.h"

namespace vask {

/// The pages that the game can open in the browser. The button of an empty address is hidden.
///
/// An address is either a web address or the path of a page among the assets, such as "pages/terms.{lang}.html",
/// where "{lang}" stands for the selected language, "ja" or "en".
struct WebAddresses {
    std::string update;  ///< How to get a newer version, for when the server asks for one.
    std::string terms;
    std::string privacyPolicy;
    std::string community;
    std::string otherGame;
    std::string review;

    FIELDS(update, terms, privacyPolicy, community, otherGame, review)
};

/// Those of the settings, from the application's start.
inline Global<WebAddresses> webAddresses;

/// Shows the page in the browser, the one of the selected language for a page of the game. Returns whether it opened;
/// what is wrong with an address is logged.
bool OpenWebPage(const std::string& address);

}  // namespace vask
