#pragma once

#include <string>

#include "base/Result.h"
#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vask {

/// The game's window, and SDL's video system for as long as it is open.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens it and gives its renderer, which the caller destroys before the window: the GPU's, or else SDL's own.
    Result<SDL_Renderer*> Open(const std::string& title);

    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);
    bool isVisible() const;
    /// In the coordinates of mouse events, which on a dense display are coarser than pixels.
    Vec2 size() const;

private:
    SDL_Renderer* Create(const std::string& title, bool isAccelerated);
    void Close();

    bool isVideoStarted_ = false;
    SDL_Window* window_ = nullptr;
};

}  // namespace vask
