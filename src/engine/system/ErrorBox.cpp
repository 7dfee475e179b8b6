/*
 * Passes the texts to SDL's simple message box, with no parent window.
 */
#include "engine/system/ErrorBox.h"

#include <SDL_messagebox.h>

namespace vask {

void ShowErrorBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace vask
