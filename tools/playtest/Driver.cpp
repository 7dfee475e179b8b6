/*
 * Turns a player's actions into input events and runs the frames in which the game responds to
 * them. Every frame goes through `Step`, which keeps the pace, runs the frame and then checks the
 * log, so a logged error ends whatever action is under way. Touch actions press first, let frames
 * pass, and finish in `Lift`. Failures travel back as a `Status`, and the first one is kept.
 */
#include "playtest/Driver.h"

#include <thread>

#include "app/Application.h"
#include "engine/Scenes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/hero/Hero.h"
#include "playtest/Gestures.h"
#include "playtest/developer/DeveloperComponents.h"

namespace vask {
namespace {

// `CheckLog` puts this in front of its message and `IsLoggedError` recognises it there, so no
// other failure may begin with the same words.
constexpr std::string_view kLoggedError = "the game logged an error";
constexpr int kDragFrames = 6;
constexpr float kRestSeconds = 0.25f;

}  // namespace

Driver::Driver(Application& application) : application_(application) {
    RegisterDeveloperComponents(ComponentRegistry::Get());
}

void Driver::KeepToTheWallClock() {
    wallPace_ = WallPace{std::chrono::steady_clock::now(), Clock::Get().realTime()};
}

Status Driver::CheckLog() {
    const std::vector<std::string> errors = log_.Take(LogLevel::Error);
    return errors.empty() ? Status() : Fail("{}: {}", kLoggedError, errors.front());
}

bool Driver::IsLoggedError(const Status& status) {
    return !status && status.error().message.starts_with(kLoggedError);
}

Status Driver::Step() {
    if (!application_.isRunning()) return Fail("the game has quit");
    if (wallPace_) {
        // If the game's clock has moved 2 s since the pace was set and the wall's only 1.5 s, this
        // sleeps for 0.5 s. If the wall is ahead, `sleep_until` returns at once.
        const std::chrono::duration<double> ahead(Clock::Get().realTime() - wallPace_->game);
        std::this_thread::sleep_until(wallPace_->wall + std::chrono::duration_cast<std::chrono::nanoseconds>(ahead));
    }
    if (frame_) {
        frame_(application_);
    } else {
        application_.Step();
    }
    return CheckLog();
}

Status Driver::Wait(float seconds) {
    // The tolerance keeps rounding in the clock from costing an extra frame. A wait of 0 seconds
    // runs no frame at all.
    const double end = Clock::Get().realTime() + seconds - Clock::kTolerance;
    while (Clock::Get().realTime() < end) {
        if (Status stepped = Step(); !stepped) return stepped;
    }
    return {};
}

Status Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
    const double end = Clock::Get().realTime() + patience;
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // met in the last frame still counts.
    while (!condition()) {
        if (Clock::Get().realTime() >= end) return Fail("gave up waiting for {} in \"{}\"", what, ActiveSceneName());
        if (Status stepped = Step(); !stepped) return stepped;
    }
    return {};
}

Status Driver::WaitForScene(std::string_view scene) {
    const Status arrived =
        WaitUntil(fmt::format("scene \"{}\"", scene), [scene] { return ActiveSceneName() == scene; });
    return arrived ? Step() : arrived;  // Its components start in the frame after it is loaded.
}

Status Driver::Hold(std::string_view widget, float seconds) {
    // Success here does not mean that the widget was found; `FindPressable` reports one that is
    // still missing.
    if (Status scrolled = ScrollIntoView(widget); !scrolled) return scrolled;
    const Result<Pressable> pressable = FindPressable(widget);
    return pressable ? Touch(pressable->position, seconds) : pressable.error();
}

Status Driver::Touch(Vec2 position, float seconds) {
    Input::Get().PressFinger(position);
    // The argument is evaluated before `Lift` is entered, so these frames pass with the finger
    // down. A plain tap takes `Step`, since waiting 0 seconds would give the press no frame of its
    // own.
    return Lift(position, seconds > 0 ? Wait(seconds) : Step());
}

Status Driver::Drag(Vec2 from, Vec2 to) {
    Input::Get().PressFinger(from);
    Status status = Step();
    for (int frame = 1; status && frame <= kDragFrames; ++frame) {
        // Frame 3 of 6 is halfway, and frame 6 lands exactly on `to`.
        Input::Get().MoveFinger(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        status = Step();
    }
    return Lift(to, status ? Wait(kRestSeconds) : status);
}

Status Driver::Stick(Vec2 tilt, float seconds) {
    const Result<Swipe> swipe = SwipeForJoystick(tilt);
    if (!swipe) return swipe.error();
    Input::Get().PressFinger(swipe->from);
    Input::Get().MoveFinger(swipe->to);
    return Lift(swipe->to, Wait(seconds));
}

Status Driver::Steer(const std::function<std::optional<Vec2>()>& nextTilt) {
    // A full tilt to the right yields the stick's centre and its radius, from which every other
    // tilt is worked out.
    const Result<Swipe> fullTilt = SwipeForJoystick({1, 0});
    if (!fullTilt) return fullTilt.error();
    const float radius = Distance(fullTilt->from, fullTilt->to);

    Vec2 finger = fullTilt->from;
    Input::Get().PressFinger(finger);
    Status status;
    // The status is tested first, so no tilt is asked for after a failed frame.
    for (std::optional<Vec2> tilt; status && (tilt = nextTilt());) {
        // Tilts count y upwards but the screen counts it downwards, hence the minus: a tilt of {0,
        // 0.5} puts the finger half a radius above the centre.
        finger = fullTilt->from + Vec2{tilt->x, -tilt->y} * radius;
        Input::Get().MoveFinger(finger);
        status = Step();
    }
    return Lift(finger, status);
}

Status Driver::Back() {
    Input::Get().PressBack();
    return Step();
}

Status Driver::Type(std::string text) {
    if (!Input::Get().textEntryArea()) return Fail("no text field is being edited");
    Input::Get().TypeText(std::move(text));
    return Step();
}

Status Driver::GoTo(const std::string& scene, int entry) {
    if (Hero::Instance) Hero::Instance->mapStartNumber = entry;
    LoadScene(scene);
    // This frame must come before `WaitForScene`, whose condition would hold at once if the scene
    // asked for were already the active one.
    const Status swapped = Step();
    return swapped ? WaitForScene(scene) : swapped;
}

Status Driver::Screenshot(const std::string& file) {
    const Result<Bitmap> picture = Engine::Get().Screenshot();
    const Status saved = picture ? picture->SavePng(file) : picture.error();
    return saved ? CheckLog() : saved;
}

Status Driver::Quit() {
    // `Step` fails once the game has quit, so quitting a second time only checks the log.
    if (!application_.isRunning()) return CheckLog();
    Input::Get().Post({.kind = InputEvent::Kind::CloseRequest});
    return Step();
}

Status Driver::ScrollIntoView(std::string_view widget) {
    std::optional<float> lastGap;
    while (!FindPressable(widget)) {
        const std::optional<ScrollSwipe> next = SwipeTowards(widget);
        // Each drag must bring the widget at least 1 closer, or the loop ends: after a gap of 300,
        // 299 goes on but 299.5 stops. This keeps a list at its end from being dragged for ever.
        if (!next || (lastGap && next->gap > *lastGap - 1)) break;  // Scrolling brings it no closer.
        lastGap = next->gap;
        if (Status dragged = Drag(next->swipe.from, next->swipe.to); !dragged) return dragged;
    }
    return {};
}

/// Lifts the finger even after a failure, so that the next action finds the screen untouched.
Status Driver::Lift(Vec2 position, Status soFar) {
    Input::Get().LiftFinger(position);
    // An earlier failure is passed on without another frame, whose own error could hide it.
    return soFar ? Step() : soFar;
}

}  // namespace vask
