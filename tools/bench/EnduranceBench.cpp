#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Application.h"
#include "bench/Budget.h"
#include "bench/Fresh.h"
#include "bench/Memory.h"
#include "bench/Start.h"
#include "engine/Scenes.h"
#include "engine/render/Display.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "playtest/gallery/SampleSaves.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr char kOrdinaryMap[] = "Map01_1";
constexpr int64_t kAmpleHealth = 1'000'000'000'000;
constexpr int kSettlingFrames = 120;
constexpr int kFramesBetweenLures = 120;

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The real game on a save that owns everything.
class Game {
public:
    Game() {
        if (!application_.emplace(*Configure({.saveFolder = folder, .language = "en"})).Start()) {
            Panic("the game did not start");
        }
        MakeBeginner(SaveData::Instance());
        Driver driver(*application_);
        if (const Status entered = EnterSlot(driver, 0); !entered) Panic(entered.error().message);
        RaiseLiveSaveToCaps();
        Frame(true);
    }
    ~Game() {
        Quit();
        std::filesystem::remove_all(folder);
    }

    void Quit() { application_.reset(); }

    /// The hero is kept alive, since his fall would stop the field.
    void Frame(bool isDrawn) {
        Hero::Instance->heroStatusManager->bs.maxHP = kAmpleHealth;
        Hero::Instance->heroStatusManager->bs.SetMaxHP();
        application_->Step();
        if (!isDrawn) return;
        Engine::Get().Draw();
        Display::Get().Present();
    }

    /// From the request to the map's first drawn frame, in seconds. The map then runs for a moment.
    double Visit(const std::string& map) {
        const double start = ProcessorSeconds();
        Hero::Instance->mapStartNumber = 0;
        LoadScene(map);
        Frame(false);
        Frame(true);
        const double seconds = ProcessorSeconds() - start;
        if (ActiveSceneName() != map) LogError("{} was not reached", map);
        for (int i = 0; i < kSettlingFrames; ++i) Frame(i % 30 == 0);
        return seconds;
    }

    /// Leaves the hero standing among the monsters of an ordinary map.
    void BeginFight() {
        Visit(kOrdinaryMap);
        area_ = *Stage::Get().scene().GetAllBelow<EnemyCreater>().front();
        Hero::Instance->object().SetPosition(area_->object().position());
        EnemyCreater::OnEnemyCreated.Connect(area_.get(), [this](Enemy&) { ++spawned_; });
    }

    /// Draws a frame in every `drawEvery`, or none for 0.
    void Fight(int minutes, int drawEvery) {
        spawned_ = 0;
        const int frames = minutes * 60 * Clock::Get().targetFrameRate;
        for (int i = 0; i < frames; ++i) {
            if (i % kFramesBetweenLures == 0) LureMonsters();
            Frame(drawEvery > 0 && i % drawEvery == 0);
        }
        // A fight that has stopped would give a flattering figure.
        if (spawned_ < minutes || Hero::Instance->isDead || IsFrozen()) LogError("the fight did not last");
    }

    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-long-{}", getpid());

private:
    /// Monsters that never stray within the hero's reach would leave him nothing to do.
    void LureMonsters() {
        for (const Ref<Enemy>& enemy : area_->enemyList) {
            if (enemy) enemy->object().SetPosition(Hero::Instance->object().position() + Vec2{1, 0});
        }
    }

    std::optional<Application> application_;
    Ref<EnemyCreater> area_;
    int spawned_ = 0;
};

/// The processor time of a whole new process, the loading of its libraries included.
double SecondsToTitle(const std::string& saveFolder) {
    const std::optional<rusage> usage = RunAfresh({std::string(kDrawTitleOption), saveFolder});
    if (!usage) {
        LogError("the game did not reach its title");
        return 0;
    }
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
    return seconds(usage->ru_utime) + seconds(usage->ru_stime);
}

void StartToTitle(benchmark::State& state) {
    SetBudget(state, 130);
    Game game;
    SaveData::Instance().Save();
    game.Quit();
    double seconds = 0;
    for (auto _ : state) seconds += SecondsToTitle(game.folder);
    SetMeasured(state, seconds / static_cast<double>(state.iterations()));
}
BENCHMARK(StartToTitle)->Iterations(10);

/// Two small maps lie between visits, so that none of the map's pictures is still loaded.
void ChangeMap(benchmark::State& state, const char* map) {
    SetBudget(state, 50);
    Game game;
    double seconds = 0;
    for (auto _ : state) {
        game.Visit("Cosmo");
        game.Visit("Prison");
        seconds += game.Visit(map);
    }
    SetMeasured(state, seconds / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(ChangeMap, Largest, "Map08_2")->Iterations(10);
BENCHMARK_CAPTURE(ChangeMap, Village, "Home")->Iterations(10);

void PlayMinuteWithoutDrawing(benchmark::State& state) {
    SetBudget(state, 60'000.0 / 300);
    Game game;
    game.BeginFight();
    for (auto _ : state) game.Fight(1, 0);
}
BENCHMARK(PlayMinuteWithoutDrawing)->Iterations(10);

void GrowthOverTenIdleHours(benchmark::State& state) {
    constexpr int kDrawEvery = 600;
    // Huge pages come 2 MiB at a time, which is too coarse for this budget.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    ForgetPeakMemory();
    Game game;
    game.BeginFight();
    for (auto _ : state) {
        game.Fight(60, kDrawEvery);
        const double afterFirstHour = Mebibytes("VmRSS:");
        for (int hour = 1; hour < 10; ++hour) game.Fight(60, kDrawEvery);
        SetMemory(state, Mebibytes("VmRSS:") - afterFirstHour, 2);
    }
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}
BENCHMARK(GrowthOverTenIdleHours)->Iterations(1);

}  // namespace
}  // namespace vask
