#include "engine/render/device/Window.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/render/Screen.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// Leaves room for the title bar and a margin.
constexpr float kDesktopShare = 0.9f;
/// A height that is a multiple of this gives a whole width, and so no bars.
constexpr int kHeightStep = 16;
constexpr int kLeastHeight = 320;

int WidthFor(int height) {
    return height * kScreenWidth / kScreenHeight;
}

int FirstHeight() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenHeight / 2;
    const int height = static_cast<int>(desktop.h * kDesktopShare) / kHeightStep * kHeightStep;
    return std::max(height, kLeastHeight);
}

/// Loading OpenGL only to find that it is emulated takes longer than all the rest of the start.
bool MayHaveGpu() {
#ifdef __linux__
    return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
                               [](const char* device) {
                                   std::error_code ignored;
                                   return std::filesystem::exists(device, ignored);
                               });
#else
    return true;
#endif
}

/// OpenGL run on the processor is slower than SDL's software renderer.
bool IsEmulatedOpenGl() {
    constexpr unsigned kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    return std::ranges::any_of(std::initializer_list<const char*>{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return SDL_strstr(name, word) != nullptr; });
}

}  // namespace

Window::~Window() {
    Close();
    if (isVideoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Result<SDL_Renderer*> Window::Open(const std::string& title) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise a composition of more than ten kana arrives in pieces, each of which would replace the one before.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    isVideoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!isVideoStarted_) return Fail("cannot open a window: {}", SDL_GetError());

    SDL_Renderer* renderer = MayHaveGpu() ? Create(title, true) : nullptr;
    if (!renderer) {
        // Wayland has no frame buffer but the one that SDL makes of OpenGL.
        const bool isWayland = std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
        if (!isWayland) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = Create(title, false);
    }
    if (!renderer) return Fail("cannot open a window: {}", SDL_GetError());

    SDL_SetWindowMinimumSize(window_, WidthFor(kLeastHeight), kLeastHeight);
    SDL_ShowWindow(window_);
    return renderer;
}

/// The window stays hidden, so that a first attempt that is given up never flashes by.
SDL_Renderer* Window::Create(const std::string& title, bool isAccelerated) {
    Close();
    const int height = FirstHeight();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return nullptr;

    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, isAccelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (renderer && isAccelerated && IsEmulatedOpenGl()) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return renderer;
}

void Window::Close() {
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window_, SurfaceOver(icon).get());
}

bool Window::isVisible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace vask
