#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "base/Service.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DisplayConfig.h"
#include "engine/render/Screen.h"

namespace vask {

class Canvas;

/// Where frames are drawn: a window once one is opened, and otherwise a picture in memory, made by the first frame.
/// The logical screen is scaled to fit either, between black bars.
class Display : public Service<Display> {
public:
    explicit Display(DisplayConfig config = {});
    ~Display();

    /// Opens a resizable window that fits the desktop. Call it before the first frame.
    Status OpenWindow();
    bool hasWindow() const;
    /// False while there is no window or it is minimised, when drawing would be wasted.
    bool isVisible() const;
    bool isAccelerated() const;

    void SetTitle(const std::string& title);
    /// Whether `Present` waits for the monitor. Off at first; it has effect only with a GPU.
    void SetVSync(bool isOn);

    /// Starts a frame of one colour. The canvas is good until `Present`.
    Canvas& BeginFrame(Color background = kBlack);
    void Present();

    /// The frame drawn since `BeginFrame`, bars included. With a window, ask before `Present`.
    Result<Bitmap> ReadPixels();
    Status SaveScreenshot(const std::string& file);

    /// From the coordinates of mouse events to the logical screen. Points on the bars fall outside it.
    Vec2 WindowToLogical(Vec2 point) const;
    Vec2 LogicalToWindow(Vec2 point) const;
    /// In the coordinates of mouse events; finger events give shares of it.
    Vec2 windowSize() const;

    /// Display pixels to one logical pixel.
    float pixelScale() const;
    /// The part of the logical screen in which controls may stand.
    Rect safeArea() const;

private:
    struct Output;

    void OpenOffScreen();
    PixelRect PixelBounds() const;
    PixelRect Viewport() const;

    DisplayConfig config_;
    bool isVSyncOn_ = false;
    std::unique_ptr<Output> output_;
};

}  // namespace vask
