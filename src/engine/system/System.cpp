#include "engine/system/System.h"

#include <algorithm>

#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

bool IsWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (address.starts_with("https://") || address.starts_with("http://")) && !address.ends_with("://") &&
           std::none_of(address.begin(), address.end(), isBlankOrControl);
}

}  // namespace

bool System::OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogWarning("\"{}\" is not a web address", address);
        return false;
    }
    if (!browser_) return false;
    const Status opened = browser_->Open(address);
    if (!opened) LogWarning("{}", opened.error().message);
    return static_cast<bool>(opened);
}

}  // namespace vask
