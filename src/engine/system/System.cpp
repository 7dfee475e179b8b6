/*
 * Checks an address or a file before it reaches the browser. Both public calls end in the local
 * Open, which gives false for a missing browser and for a failure, the latter with a warning.
 */
#include "engine/system/System.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Url.h"
#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

bool IsWebAddress(std::string_view address) {
    // The unsigned type matters: as negative chars, the bytes of UTF-8 text would count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (address.starts_with("https://") || address.starts_with("http://")) && !address.ends_with("://") &&
           std::none_of(address.begin(), address.end(), isBlankOrControl);
}

/// "file:///a%20b/c.html": each byte of the path but the separators and the unreserved ones escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const char c : file.string()) address += c == '/' ? std::string("/") : UrlEscape(std::string_view(&c, 1));
    return address;
}

bool Open(WebBrowser* browser, const std::string& address) {
    if (!browser) return false;
    const Status opened = browser->Open(address);
    if (!opened) LogWarning("{}", opened.error().message);
    return static_cast<bool>(opened);
}

}  // namespace

bool System::OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogWarning("\"{}\" is not a web address", address);
        return false;
    }
    return Open(browser_, address);
}

bool System::OpenPage(const std::filesystem::path& file) {
    std::error_code error;
    // Resolves links and gives the absolute path that a file address needs. The extension is then
    // that of the real file: a link page.html to run.sh is refused. A missing file sets the error.
    const std::filesystem::path page = std::filesystem::canonical(file, error);
    if (error || !std::filesystem::is_regular_file(page, error) || page.extension() != ".html") {
        LogWarning("\"{}\" is no page of the game", file.string());
        return false;
    }
    return Open(browser_, FileAddress(page));
}

}  // namespace vask
