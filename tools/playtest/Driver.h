#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Result.h"
#include "base/math/Vec2.h"

namespace vask {

class Application;

/// Plays the game as a player does: through input events, frame by frame. Scripts and whole-game tests share it.
/// Seconds are those of the player's watch, whatever the time scale. An error that the game logs fails the action.
class Driver {
public:
    static constexpr float kPatienceSeconds = 120;

    explicit Driver(Application& application);

    /// One frame; none once the game has quit.
    Status Step();
    /// From now on no frame runs ahead of the wall clock, so that every wait counts real seconds: for a real server,
    /// whose answers take real time, where frames as fast as they come would give up on them at once.
    void KeepToTheWallClock();
    /// What each frame runs in place of a bare step, which it must take: a benchmark draws and times it.
    void RunFramesThrough(std::function<void(Application&)> frame) { frame_ = std::move(frame); }
    Status Wait(float seconds);
    /// `what` completes "gave up waiting for".
    Status WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience = kPatienceSeconds);
    Status WaitForScene(std::string_view scene);

    /// A widget is "name" or "ancestor/name". One that is out of view in a list is first dragged into view.
    Status Tap(std::string_view widget) { return Hold(widget, 0); }
    Status Hold(std::string_view widget, float seconds);
    /// At a point of the logical screen.
    Status Touch(Vec2 position, float seconds = 0);
    /// Comes to rest before it lifts, so it flings nothing.
    Status Drag(Vec2 from, Vec2 to);
    /// Holds the joystick over: y is up, and length 1 is full tilt.
    Status Stick(Vec2 tilt, float seconds);
    /// Keeps a finger on the joystick, asking for the tilt before each frame, until there is none.
    Status Steer(const std::function<std::optional<Vec2>()>& nextTilt);
    Status Back();
    Status Type(std::string text);

    /// Loads a scene outright, which no player can.
    Status GoTo(const std::string& scene, int entry = 0);
    Status Screenshot(const std::string& file);

    /// Closes the window.
    Status Quit();

    /// Fails with the first error that was logged since it was last asked.
    Status CheckLog();
    /// Whether an action failed for that reason, which no second try may pass over.
    static bool IsLoggedError(const Status& status);

private:
    /// Where the game's clock and the wall's stood together.
    struct WallPace {
        std::chrono::steady_clock::time_point wall;
        double game = 0;
    };

    Status ScrollIntoView(std::string_view widget);
    Status Lift(Vec2 position, Status soFar);

    Application& application_;
    std::function<void(Application&)> frame_;
    std::optional<WallPace> wallPace_;
    LogCapture log_;
};

}  // namespace vask
