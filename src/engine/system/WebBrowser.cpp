/*
 * Opens addresses through SDL, turning its nonzero result into a failed Status, or just records
 * them and reports success.
 */
#include "engine/system/WebBrowser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace vask {

Status DesktopBrowser::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) return Fail("cannot open {}: {}", address, SDL_GetError());
    return {};
}

Status RecordingBrowser::Open(const std::string& address) {
    opened.push_back(address);
    return {};
}

}  // namespace vask
