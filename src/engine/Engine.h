#pragma once

#include <memory>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/EngineConfig.h"
#include "engine/render/Bitmap.h"

namespace vask {

/// Owns every service of the engine and runs the frames. Destroying it destroys all objects and resets every
/// `Global`, so another can follow it in the same process.
class Engine : public Service<Engine>, public Tracked {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    /// One frame that took the given real time.
    void Step(double realSeconds);

    /// One frame at the target frame rate, without waiting for it.
    void Step();

    /// Draws everything as it stands, ready for `Display::Present`. `Step` does both while a window is visible.
    void Draw();

    /// Draws everything as it stands, with or without a window, and gives the picture.
    Result<Bitmap> Screenshot();

    /// Frames in real time, sleeping between them, until `Quit`.
    void Run();

    /// Raises `quitting`, once, and ends `Run` after this frame.
    void Quit();
    bool hasQuit() const { return hasQuit_; }

    Signal<> quitting;

private:
    struct Services;

    void Draw(double firstDrawAllowance);

    std::unique_ptr<Services> services_;
    bool hasQuit_ = false;
    bool isSceneNew_ = false;    ///< The scene was swapped at the end of the last frame.
    bool isSceneDrawn_ = false;  ///< The scene has been drawn since it was swapped in.
};

}  // namespace vask
