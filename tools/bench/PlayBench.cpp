#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "app/Application.h"
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "model/persistence/SavePersistence.h"
#include "playtest/Driver.h"
#include "playtest/journey/Journey.h"

namespace vask {
namespace {

constexpr int kPlayedMinutes = 10;
constexpr size_t kFramesShown = 8;
constexpr double kBudgetMilliseconds = 8;

/// One timed frame, with what the game was doing.
struct TimedFrame {
    double seconds = 0;
    int number = 0;
    std::string scene;
    bool hasSaved = false;
};

/// Times every frame of the story as the journey plays it, drawn, and ends the game after ten minutes. The frame in
/// which a scene is swapped for the next and the first frame of the next are the change of map, which builds the
/// scene, decodes its pictures and paints the ground on screen; they are set aside, having a budget of their own. So is
/// the game's first frame.
class Stopwatch : public Tracked {
public:
    explicit Stopwatch(Driver& driver) {
        Stage::Get().sceneUnloaded.Connect(this, [this](const std::string&) { isChanging_ = true; });
        SavePersistence::Get().aboutToWrite.Connect(this, [this] { ++saves; });
        driver.RunFramesThrough([this](Application& application) { Frame(application); });
    }

    bool isOver() const { return frames >= lastFrame_; }

    std::vector<TimedFrame> slowest;  ///< The slowest of the ordinary frames, the slowest first.
    std::map<std::string, double> slowestOfScene;
    std::map<std::string, int> overBudgetOfScene;
    double slowestSave = 0;  ///< Of the frames in which a save was handed to the disk.
    /// By the clock, which also counts what the frame waited for, and the machine's other work.
    double slowestByClock = 0;
    int slowestByClockNumber = 0;
    int savesOverBudget = 0;
    int frames = 0;
    int mapChanges = 0;
    int saves = 0;

private:
    void Frame(Application& application) {
        const int savesBefore = saves;
        const double start = ThreadSeconds();
        const auto clockStart = std::chrono::steady_clock::now();
        application.Step();
        Engine::Get().Draw();
        Display::Get().Present();
        const double seconds = ThreadSeconds() - start;
        const double byClock = std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart).count();

        const bool isSetAside = std::exchange(isFirstOfMap_, false) || isChanging_;
        if (std::exchange(isChanging_, false)) {
            isFirstOfMap_ = true;
            ++mapChanges;
        }
        if (!isSetAside) Keep({seconds, frames, ActiveSceneName(), saves > savesBefore});
        if (!isSetAside && byClock > slowestByClock) {
            slowestByClock = byClock;
            slowestByClockNumber = frames;
        }
        if (++frames == lastFrame_) Engine::Get().Quit();
    }

    void Keep(TimedFrame frame) {
        double& ofScene = slowestOfScene[frame.scene];
        ofScene = std::max(ofScene, frame.seconds);
        if (1000 * frame.seconds > kBudgetMilliseconds) ++overBudgetOfScene[frame.scene];
        if (frame.hasSaved) {
            slowestSave = std::max(slowestSave, frame.seconds);
            savesOverBudget += 1000 * frame.seconds > kBudgetMilliseconds;
        }
        const auto place =
            std::ranges::find_if(slowest, [&](const TimedFrame& kept) { return kept.seconds < frame.seconds; });
        slowest.insert(place, std::move(frame));
        if (slowest.size() > kFramesShown) slowest.pop_back();
    }

    const int lastFrame_ = kPlayedMinutes * 60 * Clock::Get().targetFrameRate;
    bool isChanging_ = false;
    bool isFirstOfMap_ = true;  ///< The title's first frame is the end of the start, which has a budget of its own.
};

void WorstFrameOfTenMinutesPlay(benchmark::State& state) {
    SetBudget(state, kBudgetMilliseconds);
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-play-{}", getpid());
    for (auto _ : state) {
        Application application(*Configure({.saveFolder = folder, .language = "en"}));
        if (!application.Start()) Panic("the game did not start");
        Driver driver(application);
        Stopwatch stopwatch(driver);
        const Status played = RunJourney(driver, "7");
        if (!stopwatch.isOver()) Panic(played ? "the story ended within ten minutes" : played.error().message);
        if (stopwatch.slowest.empty()) Panic("no frame was timed");

        SetMeasured(state, stopwatch.slowest.front().seconds);
        fmt::print("{} frames, {} changes of map set aside, {} saves; the slowest:", stopwatch.frames,
                   stopwatch.mapChanges, stopwatch.saves);
        for (const TimedFrame& frame : stopwatch.slowest) {
            fmt::print(" {:.1f} ms ({}, frame {}{})", 1000 * frame.seconds, frame.scene, frame.number,
                       frame.hasSaved ? ", saved" : "");
        }
        fmt::print(
            "\nthe slowest by the clock: {:.1f} ms (frame {}); the slowest that saved: {:.1f} ms ({} over the "
            "budget); the slowest of each scene:",
            1000 * stopwatch.slowestByClock, stopwatch.slowestByClockNumber, 1000 * stopwatch.slowestSave,
            stopwatch.savesOverBudget);
        for (const auto& [scene, seconds] : stopwatch.slowestOfScene) {
            fmt::print(" {} {:.1f} ms ({} over the budget)", scene, 1000 * seconds, stopwatch.overBudgetOfScene[scene]);
        }
        fmt::print("\n");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(WorstFrameOfTenMinutesPlay)->Iterations(1);

}  // namespace
}  // namespace vask
