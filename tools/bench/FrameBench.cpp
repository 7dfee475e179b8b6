/*
 * Measures the mean processor time of a frame, stepped and drawn, while the hero roams a map and
 * fights. Roam starts the game, enters the map and walks in turn to the spawn areas that can be
 * reached. A Spectator placed in the scene draws and counts the frames as they pass, and its count
 * decides when the walk is over.
 */
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "bench/Budget.h"
#include "engine/render/Display.h"
#include "engine/scene/Stage.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "playtest/gallery/SampleSaves.h"
#include "playtest/journey/Menus.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kMeasuredFrames = 1800;
constexpr float kFightSeconds = 3;
constexpr float kAreaReach = 3;

/// Draws every frame, as a window would have it, and keeps the hero on his feet.
struct Spectator final : Component {
    int frames = 0;

    // Drawing from within the scene's update covers the frames of walks, waits and menus alike,
    // with no drawing code in Roam.
    void OnLateUpdate() override {
        BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
        hero.maxHP = 1'000'000'000;
        hero.SetMaxHP();
        Engine::Get().Draw();
        Display::Get().Present();
        ++frames;
    }
};

std::vector<Vec2> SpawnPlacesInReach() {
    std::vector<Vec2> places;
    for (const EnemyCreater* area : Stage::Get().scene().GetAllBelow<EnemyCreater>()) {
        // An area without a path is left out, since a walk that fails ends the whole run.
        if (FindHeroPath(area->object().position(), kAreaReach)) places.push_back(area->object().position());
    }
    return places;
}

/// Walks from one spawn area to the next and fights at each. Gives the mean frame, in seconds of processor time.
Result<double> Roam(Application& application, const std::string& map) {
    if (const Status started = application.Start(); !started) return started.error();
    MakeBeginner(SaveData::Instance());
    Driver driver(application);
    if (const Status entered = EnterSlot(driver, 0); !entered) return entered.error();
    if (const Status arrived = driver.GoTo(map); !arrived) return arrived.error();
    if (const Status settled = driver.Wait(2); !settled) return settled.error();
    if (const Status closed = CloseMenus(driver); !closed) return closed.error();

    const std::vector<Vec2> places = SpawnPlacesInReach();
    // Also guards the remainder below, which would divide by zero.
    if (places.empty()) return Fail("{} has no monsters", map);

    // Added just before the clock is read, so that loading and settling count neither as frames
    // nor as time.
    const Ref<Spectator> spectator = Stage::Get().scene().AddChild("spectator").Add<Spectator>();
    // The reference goes empty if the spectator is destroyed, for instance along with its scene.
    // That ends the loop, and the check after it reports the run as cut short.
    const auto isOver = [&] { return !spectator || spectator->frames >= kMeasuredFrames; };
    const std::clock_t start = std::clock();
    for (size_t leg = 0; !isOver(); ++leg) {
        // The places are visited round and round: with three, leg 4 leads to the second. The walk
        // is given isOver but the wait is not, so the count can pass kMeasuredFrames, and the mean
        // is taken over the frames really counted.
        Status played = WalkTo(driver, places[leg % places.size()], kAreaReach, isOver);
        if (played) played = driver.Wait(kFightSeconds);
        if (played) played = CloseMenus(driver);
        if (!played) return played.error();
    }
    if (!spectator || IsFrozen()) return Fail("the walk through {} was cut short", map);
    // For example, 4.5 s over 1800 frames is 0.0025 s, which just meets the budget of 2.5 ms.
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / spectator->frames;
}

void StepAndDrawOrdinaryFrame(benchmark::State& state, const std::string& map) {
    SetBudget(state, 2.5);
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-frame-{}", getpid());
    for (auto _ : state) {
        // Lives inside the loop, so the game has ended by the time its folder is removed.
        Application application(*Configure({.saveFolder = folder, .language = "en"}));
        const Result<double> seconds = Roam(application, map);
        if (!seconds) Panic(seconds.error().message);
        SetMeasured(state, *seconds);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(StepAndDrawOrdinaryFrame, Map01_1, "Map01_1")->Iterations(1);
BENCHMARK_CAPTURE(StepAndDrawOrdinaryFrame, Map03_1, "Map03_1")->Iterations(1);
BENCHMARK_CAPTURE(StepAndDrawOrdinaryFrame, Map06_1, "Map06_1")->Iterations(1);

}  // namespace
}  // namespace vask
