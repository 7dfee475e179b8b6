#include "playtest/monkey/Moves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Driver.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/MapExit.h"
#include "world/npc/NPC.h"

namespace vask {
namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr float kLongestHold = 2.5f;
constexpr float kLongestPush = 3;
constexpr double kExitShare = 0.75;
constexpr double kNewMapShare = 0.5;
constexpr int kMostBackOuts = 12;
constexpr float kGlanceSeconds = 0.3f;

/// What the monkey never presses, by path, with the reason.
constexpr std::string_view kForbidden[] = {
    "quit",             // Quits the game, which would end the run.
    "erase",            // Deletes a slot: a player's save is the one thing that can never be replaced.
    "transfer",         // The take-over upload hands the save to another device, after which this one stops.
    "readTerms",        // These open the browser, which is outside the game.
    "termsPage",        //
    "privacyButton",    //
    "policyButton",     //
    "communityButton",  //
    "storeButton",      //
    "reviewPanel/okButton",
    // Nothing in the game takes real money: crystals come as gifts, and the store is only a web page.
};

bool IsForbiddenAt(Vec2 spot) {
    const Control* control = Ui::Get().ControlAt(spot);
    return control &&
           std::ranges::any_of(kForbidden, [&](std::string_view path) { return HasPath(control->object(), path); });
}

/// Also true of a button that nothing can press at its centre, since a tap there would land on something else.
bool IsForbidden(const Pressable& pressable) {
    return !Ui::Get().ControlAt(pressable.position) || IsForbiddenAt(pressable.position);
}

std::vector<Pressable> ListAllowed() {
    std::vector<Pressable> allowed = ListPressables();
    std::erase_if(allowed, IsForbidden);
    return allowed;
}

/// The ways out; with `seen`, those to maps not in it alone if there are any.
std::vector<SceneObject*> ListExits(const std::set<std::string>* seen) {
    std::vector<SceneObject*> places;
    std::vector<SceneObject*> unseen;
    for (MapExit* exit : Stage::Get().FindAll<MapExit>()) {
        if (!exit->object().isActive()) continue;
        places.push_back(&exit->object());
        const auto* directed = dynamic_cast<const DirectedExit*>(exit);
        if (seen && directed && !seen->contains(directed->nextSceneName)) unseen.push_back(&exit->object());
    }
    return unseen.empty() ? places : unseen;
}

/// The things besides the exits that a walk may aim at: chests and people.
std::vector<SceneObject*> ListSights() {
    std::vector<SceneObject*> places;
    for (TreasureBox* chest : Stage::Get().FindAll<TreasureBox>()) places.push_back(&chest->object());
    for (NPC* person : Stage::Get().FindAll<NPC>()) places.push_back(&person->object());
    std::erase_if(places, [](const SceneObject* place) { return !place->isActive(); });
    return places;
}

}  // namespace

Status Moves::MakeOne(Driver& driver, std::string& done) {
    seen_.insert(ActiveSceneName());
    if (Input::Get().textEntryArea() && random_.Chance(0.5)) return TypeSomething(driver, done);
    const double roll = random_.DoubleValue();
    if (roll < 0.36) return TapButton(driver, done, 0);
    if (roll < 0.40) return TapButton(driver, done, random_.Range(0.5f, kLongestHold));
    if (roll < 0.46) return TouchAnywhere(driver, done);
    if (roll < 0.52) return DragAnywhere(driver, done);
    if (roll < 0.64) return PushStick(driver, done);
    if (roll < 0.94) return WalkSomewhere(driver, done);
    done = "back";
    return driver.Back();
}

Status Moves::TapButton(Driver& driver, std::string& done, float seconds) {
    const std::vector<Pressable> buttons = ListAllowed();
    if (buttons.empty()) return TouchAnywhere(driver, done);
    const Pressable& button = random_.Pick(buttons);
    done = seconds > 0 ? fmt::format("hold {} ({:.0f}, {:.0f}) {:.2f}", button.name, button.position.x,
                                     button.position.y, seconds)
                       : fmt::format("tap {} ({:.0f}, {:.0f})", button.name, button.position.x, button.position.y);
    return driver.Touch(button.position, seconds);
}

Status Moves::TouchAnywhere(Driver& driver, std::string& done) {
    const Vec2 spot{random_.Range(0.f, kScreen.x), random_.Range(0.f, kScreen.y)};
    if (IsForbiddenAt(spot)) {
        done = "nothing, for a touch would have landed on a forbidden button";
        return driver.Step();
    }
    done = fmt::format("touch {:.0f} {:.0f}", spot.x, spot.y);
    return driver.Touch(spot);
}

Status Moves::DragAnywhere(Driver& driver, std::string& done) {
    const Vec2 from{random_.Range(0.f, kScreen.x), random_.Range(0.f, kScreen.y)};
    const Vec2 to{random_.Range(0.f, kScreen.x), random_.Range(0.f, kScreen.y)};
    // A button takes a drag that begins and ends on it for a press.
    if (IsForbiddenAt(from)) {
        done = "nothing, for a drag would have begun on a forbidden button";
        return driver.Step();
    }
    done = fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    return driver.Drag(from, to);
}

Status Moves::PushStick(Driver& driver, std::string& done) {
    const float angle = random_.Range(0.f, 2 * std::numbers::pi_v<float>);
    const Vec2 tilt = Vec2{std::cos(angle), std::sin(angle)} * random_.Range(0.3f, 1.f);
    const float seconds = random_.Range(0.2f, kLongestPush);
    done = fmt::format("stick {:.2f} {:.2f} {:.2f}", tilt.x, tilt.y, seconds);
    const Status pushed = driver.Stick(tilt, seconds);
    // With no joystick to be seen (a screen covers it, or this scene has none) the finger rests instead.
    return pushed || Driver::IsLoggedError(pushed) ? pushed : driver.Wait(seconds);
}

Status Moves::WalkSomewhere(Driver& driver, std::string& done) {
    if (!CommonCanvas::IsPresent()) return PushStick(driver, done);
    // A player who means to go somewhere first closes what is open.
    if (IsFrozen()) {
        done = "back out of the screens";
        return BackOut(driver);
    }
    // Mostly out of the map, so that the run sees the world and not one room of it. A way to a new map may be shut
    // until later in the story, so the old ways are taken too.
    const std::set<std::string>* seen = random_.Chance(kNewMapShare) ? &seen_ : nullptr;
    std::vector<SceneObject*> places = random_.Chance(kExitShare) ? ListExits(seen) : ListSights();
    if (places.empty()) places = ListExits(seen);
    if (places.empty()) return PushStick(driver, done);
    SceneObject* place = random_.Pick(places);
    done = fmt::format("walk {}", place->name);
    const Status walked = WalkTo(driver, place->position());
    // The way may be blocked by a monster or a shut barrier: that is the map's business, not a fault.
    return walked || Driver::IsLoggedError(walked) ? walked : driver.Step();
}

Status Moves::BackOut(Driver& driver) {
    for (int tries = 0; tries < kMostBackOuts && IsFrozen(); ++tries) {
        // A window can lie under a screen that was opened over it, and the back key does not read a talk.
        Status status = FindPressable("textBG") ? driver.Tap("textBG") : driver.Back();
        if (status) status = driver.Wait(kGlanceSeconds);
        if (!status) return status;
    }
    return {};
}

Status Moves::TypeSomething(Driver& driver, std::string& done) {
    static constexpr std::array<std::string_view, 7> kTexts{"a", "Ylva", "ヴァスク", "0123456789",
                                                            "😀", " ",    "<b>x</b>"};
    const std::string text(random_.Pick(kTexts));
    done = fmt::format("type {}", text);
    return driver.Type(text);
}

}  // namespace vask
