#include "playtest/monkey/Monkey.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <set>

#include <fmt/ranges.h>

#include "app/Application.h"
#include "base/text/ParseNumber.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/system/WebBrowser.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/Login.h"
#include "playtest/monkey/Moves.h"
#include "playtest/monkey/SaveChecks.h"
#include "playtest/monkey/ScreenChecks.h"
#include "playtest/monkey/StartingSaves.h"
#include "playtest/monkey/WrittenSaveCheck.h"

namespace vask {
namespace {

/// Long enough for any fade, chest or closing screen to finish, and short of anything that a player would wait out.
constexpr float kSettleSeconds = 6;
// With 6 seconds to settle, a faulty screen is looked at again up to 24 times.
constexpr float kSettleGlance = 0.25f;
constexpr size_t kMovesRemembered = 6;
constexpr double kReportEverySeconds = 300;

/// A folder of the run's own, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "vaskholm-monkey-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a buffer that can be
        // changed. On failure the path stays empty, which RunMonkey tests for.
        if (mkdtemp(name.data())) path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw when the removal fails, which matters in
        // a destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

Status CheckScreen() {
    Status status = CheckFrozenHasCause();
    if (status) status = CheckNoOverlayLeft();
    return status ? CheckBackKeyStack() : status;
}

/// One run of random moves, with the checks after each.
class Monkey {
public:
    // The driver, options and browser are kept as references and have to outlive the run.
    Monkey(Driver& driver, const Options& options, const RecordingBrowser& browser, const std::string& saveFolder)
        : driver_(driver), options_(options), browser_(browser), moves_(options.seed), written_(saveFolder) {}

    Status Play(double minutes) {
        const double end = Clock::Get().realTime() + minutes * 60;
        double nextReport = Clock::Get().realTime() + kReportEverySeconds;
        while (Clock::Get().realTime() < end) {
            ++step_;
            std::string done;
            Status status = moves_.MakeOne(driver_, done);
            // Noted before the result is looked at, so the move that failed is among the last
            // moves told.
            Remember(done);
            if (status) status = Check();
            if (!status) return Explain(status);
            if (Clock::Get().realTime() >= nextReport) {
                Report();
                // Adding to the old mark, not to the present time, keeps a long move from shifting
                // the later reports.
                nextReport += kReportEverySeconds;
            }
        }
        // Skipped if the last move has just been reported, so the same figures are not printed
        // twice.
        if (lastReported_ != step_) Report();
        fmt::print("scenes: {}\nscreens: {}\n", fmt::join(scenes_, ", "), fmt::join(screens_, ", "));
        return {};
    }

private:
    /// Waits for the screen to settle before it calls a fault one.
    Status Check() {
        // An opened browser fails at once, since waiting cannot undo it.
        if (!browser_.opened.empty()) return Fail("the browser was opened at {}", browser_.opened.back());
        Status screen = CheckScreen();
        for (float waited = 0; !screen && waited < kSettleSeconds; waited += kSettleGlance) {
            // Waiting lets the game run on, so a fade or a closing window can finish before the
            // next look.
            if (Status stepped = driver_.Wait(kSettleGlance); !stepped) return stepped;
            screen = CheckScreen();
        }
        if (!screen) return screen;
        // Recorded only once the screen is sound, so the totals leave out a scene whose screen
        // never settled.
        scenes_.insert(ActiveSceneName());
        for (const std::string& open : ObserveGame().open) screens_.insert(open);
        Status save = CheckSave();
        return save ? written_.Check() : save;
    }

    /// A save written the same as the last one found sound reads back the same, so only a changed one is read again.
    /// The amounts are looked at in the live save every time: a number that is not finite is written as another.
    Status CheckSave() {
        constexpr size_t kMostTold = 5;
        std::vector<std::string> negative = FindNegativeAmounts(SaveData::Instance());
        if (negative.size() > kMostTold) negative.resize(kMostTold);
        if (!negative.empty()) return Fail("the save holds a negative amount: {}", fmt::join(negative, ", "));
        std::string written = SaveData::GetJson();
        if (written == lastSoundSave_) return {};
        Status readBack = CheckSaveRoundTrip(written);
        // Only a sound save is remembered; a faulty one would otherwise pass as unchanged the next
        // time.
        if (readBack) lastSoundSave_ = std::move(written);
        return readBack;
    }

    void Remember(std::string done) {
        recent_.push_back(fmt::format("{}: {}", step_, std::move(done)));
        // After step 9 the list holds steps 4 to 9.
        if (recent_.size() > kMovesRemembered) recent_.pop_front();
    }

    Status Explain(const Status& failure) const {
        const double minute = Clock::Get().realTime() / 60;
        std::string repeat = "vaskholm-playtest";
        if (!options_.game.language.empty()) repeat += " --lang " + options_.game.language;
        if (!options_.game.saveFolder.empty()) repeat += " --save-dir " + options_.game.saveFolder;
        // Cut to whole minutes and raised by one, so that the repeat runs past the failure: minute
        // 12.4 gives 13.
        repeat += fmt::format(" --seed {} monkey --minutes {}", options_.seed, static_cast<int>(minute) + 1);
        if (!options_.from.empty()) repeat += " --from " + options_.from;
        // Without a prepared save the run has changed the save it started from, so the command
        // alone does not bring back the same start.
        const std::string note = options_.from.empty() ? " (on the save as it was before this run)" : "";
        return Fail("seed {}, step {}, minute {:.1f}, in \"{}\": {}\n  last moves: {}\n  repeat{}: {}", options_.seed,
                    step_, minute, ActiveSceneName(), failure.error().message, fmt::join(recent_, "; "), note, repeat);
    }

    void Report() {
        lastReported_ = step_;
        fmt::print("minute {:.0f}: {} moves, {} scenes, {} kinds of screen\n", Clock::Get().realTime() / 60, step_,
                   scenes_.size(), screens_.size());
        // Without the flush, progress sent to a pipe or a file could sit in the buffer for a long
        // time.
        std::fflush(stdout);
    }

    Driver& driver_;
    const Options& options_;
    const RecordingBrowser& browser_;
    Moves moves_;
    WrittenSaveCheck written_;
    int64_t step_ = 0;
    int64_t lastReported_ = 0;
    std::deque<std::string> recent_;
    std::string lastSoundSave_;
    std::set<std::string> scenes_;
    std::set<std::string> screens_;
};

}  // namespace

Status RunMonkey(ApplicationConfig config, const Options& options) {
    const std::optional<float> minutes = ParseFloat(options.argument);
    if (!minutes || *minutes <= 0) return Fail("--minutes must be a number above 0");
    const auto browser = std::make_shared<RecordingBrowser>();
    // Set before any application is built from this config, the one that makes the starting save
    // included.
    config.engine.webBrowser = browser;

    // Declared ahead of the application and the driver, so it is destroyed after them and the
    // folder outlasts their use of it.
    ScratchFolder scratch;
    if (!options.from.empty()) {
        if (scratch.path().empty()) return Fail("no folder for the prepared save can be made");
        // The save is made in one folder and played in another, so nothing else left over from the
        // making gets into the run.
        const Result<std::string> save = MakeStartingSave(config, options.from, scratch.path() + "/making");
        if (!save) return save.error();
        config.saveFolder = scratch.path() + "/play";
        // The save has to be in place before the application starts on that folder.
        if (Status installed = InstallSave(config.saveFolder, *save); !installed) return installed;
    }

    Application application(config);
    if (Status started = application.Start(); !started) return started;
    Driver driver(application);
    Status status = LogIn(driver, SaveData::Instance().loginSlotNum);
    if (status) status = Monkey(driver, options, *browser, config.saveFolder).Play(*minutes);
    // The game is shut down after a failed run too; the run's own failure is then the one
    // returned, ahead of any from quitting.
    const Status quit = driver.Quit();
    return status ? quit : status;
}

}  // namespace vask
