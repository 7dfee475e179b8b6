/*
 * Owns the window or the picture in memory that frames are drawn on, and converts between its
 * coordinates and the logical screen. OpenWindow creates the output, or else the first BeginFrame
 * makes one in memory; it is not replaced afterwards. A frame runs from BeginFrame, which paints
 * bars and background and resets the canvas, to Present. The viewport is worked out from the
 * current pixel bounds at each call, so drawing and pointer conversion both follow a resize.
 */
#include "engine/render/Display.h"

#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Viewport.h"
#include "engine/render/device/Blitter.h"
#include "engine/render/device/SdlHandles.h"
#include "engine/render/device/Window.h"

namespace vask {
namespace {

void FillBars(Blitter& blitter, const PixelRect& all, const PixelRect& viewport) {
    constexpr Pixel kBar{.a = 255};
    // The clip may still be the viewport of the frame before, which would cut the bars off.
    blitter.SetClip(all);
    blitter.Fill({0, 0, all.w, viewport.y}, kBar);
    blitter.Fill({0, 0, viewport.x, all.h}, kBar);
    // Bars reach past the far edges and rely on the clip to trim them. They may overlap at the
    // corners, which does not show as they are opaque.
    blitter.Fill({0, viewport.y + viewport.h, all.w, all.h}, kBar);
    blitter.Fill({viewport.x + viewport.w, 0, all.w, all.h}, kBar);
}

}  // namespace

/// A window or a picture in memory, and the means to draw on it.
struct Display::Output {
    Output(std::unique_ptr<Window> openWindow, SurfaceHandle picture, SDL_Renderer* renderer)
        : window(std::move(openWindow)), offScreen(std::move(picture)), blitter(renderer, offScreen.get()) {}

    std::unique_ptr<Window> window;
    SurfaceHandle offScreen;
    // Declared after the surface and before the canvas, because it is built from the one and
    // referred to by the other. Destruction runs the opposite way, so neither is left with
    // something already gone.
    Blitter blitter;
    Canvas canvas{blitter};
};

Display::Display(DisplayConfig config) : config_(std::move(config)) {}

// Defined here, where Output is complete, as the unique_ptr needs that to delete it.
Display::~Display() = default;

Status Display::OpenWindow() {
    if (output_) Panic("the window must be opened before the first frame");
    auto window = std::make_unique<Window>();
    const Result<SDL_Renderer*> renderer = window->Open(config_.title);
    // On failure there is still no output, so the next BeginFrame draws in memory instead.
    if (!renderer) return renderer.error();
    output_ = std::make_unique<Output>(std::move(window), nullptr, *renderer);

    // An earlier call could only store the wish, so it is applied now that there is a renderer.
    SetVSync(isVSyncOn_);
    if (config_.icon.empty()) return {};
    if (const Result<Bitmap> icon = Bitmap::LoadRuns(SpriteLibrary::FileOf(config_.icon))) {
        output_->window->SetIcon(*icon);
    } else {
        // A missing icon is only logged; the window is open and counts as a success.
        LogError("{}", icon.error().message);
    }
    return {};
}

void Display::OpenOffScreen() {
    SurfaceHandle picture(
        SDL_CreateRGBSurfaceWithFormat(0, config_.offScreenWidth, config_.offScreenHeight, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture.get());
    if (!renderer) Panic(SDL_GetError());
    // The renderer draws into the surface, so both go into the same output to live equally long.
    output_ = std::make_unique<Output>(nullptr, std::move(picture), renderer);
}

bool Display::hasWindow() const {
    return output_ && output_->window;
}

bool Display::isVisible() const {
    return hasWindow() && output_->window->isVisible();
}

bool Display::isAccelerated() const {
    return output_ && !output_->blitter.isSoftware();
}

void Display::SetTitle(const std::string& title) {
    config_.title = title;
    if (hasWindow()) output_->window->SetTitle(title);
}

void Display::SetVSync(bool isOn) {
    isVSyncOn_ = isOn;
    if (isAccelerated()) SDL_RenderSetVSync(output_->blitter.renderer(), isOn);
}

Canvas& Display::BeginFrame(Color background) {
    if (!output_) OpenOffScreen();
    const PixelRect viewport = Viewport();
    FillBars(output_->blitter, PixelBounds(), viewport);

    Pixel solid = Pixel::From(background);
    // A background with some transparency would let the previous frame show through.
    solid.a = 255;
    output_->blitter.Fill(viewport, solid);
    // Comes after the fills, as it narrows the blitter's clip from the whole display to the
    // viewport.
    output_->canvas.Reset(viewport);
    return output_->canvas;
}

void Display::Present() {
    if (output_) output_->blitter.Present();
}

Result<Bitmap> Display::ReadPixels() {
    if (!output_) return Fail("nothing has been drawn");
    return output_->blitter.ReadPixels();
}

Status Display::SaveScreenshot(const std::string& file) {
    const Result<Bitmap> frame = ReadPixels();
    return frame ? frame->SavePng(file) : frame.error();
}

Vec2 Display::WindowToLogical(Vec2 point) const {
    const PixelRect viewport = Viewport();
    // Display pixels to one unit of the window, taken from the height for both axes. With density
    // 2, scale 2 and a viewport that starts at 100, x 150 is pixel 300, which is 200 into the
    // viewport and so logical 100.
    const float density = PixelBounds().h / windowSize().y;
    const float scale = ScaleOfViewport(viewport);
    return {(point.x * density - viewport.x) / scale, (point.y * density - viewport.y) / scale};
}

Vec2 Display::LogicalToWindow(Vec2 point) const {
    const PixelRect viewport = Viewport();
    const float density = PixelBounds().h / windowSize().y;
    const float scale = ScaleOfViewport(viewport);
    // The steps of WindowToLogical in reverse: logical 100 becomes pixel 300 and then 150 in the
    // window.
    return {(point.x * scale + viewport.x) / density, (point.y * scale + viewport.y) / density};
}

Vec2 Display::windowSize() const {
    if (hasWindow()) return output_->window->size();
    return {static_cast<float>(config_.offScreenWidth), static_cast<float>(config_.offScreenHeight)};
}

float Display::pixelScale() const {
    return ScaleOfViewport(Viewport());
}

Rect Display::safeArea() const {
    return {0, config_.safeMargin, kScreenWidth, kScreenHeight - 2 * config_.safeMargin};
}

PixelRect Display::PixelBounds() const {
    // Before there is an output, the configured size stands in, so conversions work ahead of the
    // first frame.
    return output_ ? output_->blitter.bounds() : PixelRect{0, 0, config_.offScreenWidth, config_.offScreenHeight};
}

PixelRect Display::Viewport() const {
    const PixelRect bounds = PixelBounds();
    return FitViewport(bounds.w, bounds.h);
}

}  // namespace vask
