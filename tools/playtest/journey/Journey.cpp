/*
 * Drives a story run by touches: log in, play the prologue, then win one rank after another,
 * stopping at the first failure. Talk is read by looking at the message window again and again,
 * and what it shows goes into one transcript that lasts as long as the process. A talk that comes
 * to a question is left open for the caller to answer.
 */
#include "playtest/journey/Journey.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "playtest/journey/Campaign.h"
#include "playtest/journey/Lessons.h"
#include "playtest/journey/Pace.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {
namespace {

constexpr float kTalkingDistance = 2.5f;
constexpr float kArrivalSlack = 0.75f;
constexpr int kMostBumpFrames = 120;
constexpr int kMostTaps = 60;
constexpr float kReadingSeconds = 0.3f;

bool IsTalking() {
    return Hub().textWindowPanel->object().isShown();
}

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

/// A page is read once, however many glances it gets.
void NoteWhatIsSaid() {
    const TextWindowPanel& window = *Hub().textWindowPanel;
    for (const Ref<Label>& label : {window.talkText, window.msgText}) {
        if (!label || !label->object().isShown() || label->text().empty()) continue;
        // Only the last line is compared, so a text that comes back after another one is noted
        // again.
        if (Lines().empty() || Lines().back() != label->text()) Lines().push_back(label->text());
    }
}

Status PlayPrologue(Driver& driver) {
    Status status = PlayPrologueToTheChoice(driver);
    if (status) status = driver.Tap("attribute0");
    if (status) status = driver.Step();
    if (status) status = driver.Tap("decideButton");
    return status ? driver.WaitForScene("Home") : status;
}

}  // namespace

Status RunJourney(Driver& driver, const std::string& rank) {
    return PlayStory(driver, rank, Player::Seasoned);
}

Status RunNewcomer(Driver& driver, const std::string& rank) {
    return PlayStory(driver, rank, Player::Newcomer);
}

Status PlayStory(Driver& driver, const std::string& rank, Player player) {
    // The length is checked first, so these comparisons are between single digits and std::stoi
    // below cannot throw.
    if (rank.size() != 1 || rank < "0" || rank > "7") return Fail("the story's ranks go from 0 to 7");
    if (Status entered = LogIn(driver, 0); !entered) return entered;
    if (ActiveSceneName() != "Prologue") return Fail("the journey needs a new save");
    Status status = PlayPrologue(driver);
    Pace pace;
    Lessons lessons;
    // Rank 3 plays ranks 1, 2 and 3 in turn, and rank 0 ends after the prologue. The same pace and
    // lessons go through all of them.
    for (int next = 1; status && next <= std::stoi(rank); ++next) status = WinRank(driver, next, pace, player, lessons);
    return status && std::stoi(rank) == kLastStoryRank ? pace.Judge() : status;
}

const std::vector<std::string>& Transcript() {
    return Lines();
}

Status PlayPrologueToTheChoice(Driver& driver) {
    Status status = WalkTo(driver, "lookout");  // Cut short by the star.
    if (status) status = driver.WaitUntil("the star to break", [] { return !IsFrozen(); });
    return status ? TalkTo(driver, "elder") : status;
}

Status ReadToTheEnd(Driver& driver) {
    // Sixty passes of 0.3 seconds give a talk about 18 seconds of waiting, and a pass that finds
    // nothing to tap counts too.
    for (int taps = 0; taps < kMostTaps; ++taps) {
        if (Status waited = driver.Wait(kReadingSeconds); !waited || !IsTalking()) return waited;
        NoteWhatIsSaid();
        if (FindPressable("yes")) return {};
        if (!FindPressable("textBG")) continue;
        if (Status tapped = driver.Tap("textBG"); !tapped) return tapped;
    }
    return Fail("the talk does not end");
}

Status ReadIfTalking(Driver& driver) {
    // An open question is not touched, so that TapInTurn can go on to press its answer.
    return IsTalking() && !FindPressable("yes") ? ReadToTheEnd(driver) : Status();
}

Status TalkTo(Driver& driver, std::string_view person) {
    const Ref<SceneObject> body = Stage::Get().scene().Find(person);
    if (!body) return Fail("\"{}\" has no \"{}\"", ActiveSceneName(), person);
    const Vec2 place = body->position();
    if (Status walked = WalkTo(driver, place, kTalkingDistance); !walked) return walked;
    const SceneObject* hero = FindWithTag("Hero");
    // A walk can report success and still have stopped early. The limit is 2.5 + 0.75 = 3.25, so a
    // hero 3.2 away passes and one 3.3 away fails.
    if (!body || !hero || Distance(hero->position(), place) > kTalkingDistance + kArrivalSlack) {
        return Fail("the walk to \"{}\" was cut short", person);
    }

    // The way round the walls stops short of a body, and only a bump starts a talk.
    int frames = 0;
    Status bumped = driver.Steer([&]() -> std::optional<Vec2> {
        // An empty answer ends the steering, either because the talk has begun or after 120 frames
        // of pushing.
        if (IsTalking() || ++frames > kMostBumpFrames) return {};
        return (place - FindWithTag("Hero")->position()).Normalized();
    });
    if (!bumped) return bumped;
    return IsTalking() ? ReadToTheEnd(driver) : Fail("\"{}\" has nothing to say", person);
}

}  // namespace vask
