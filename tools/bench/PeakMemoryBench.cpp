#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/ranges.h>

#include "app/Application.h"
#include "arena/fight/ArenaResult.h"
#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/PetBattleResultPanel.h"
#include "base/Log.h"
#include "base/store/Files.h"
#include "bench/Budget.h"
#include "bench/Fresh.h"
#include "bench/Memory.h"
#include "bench/PeakMemory.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/audio/MixerOutput.h"
#include "engine/content/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/PictureBudget.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "field/enemy/Enemy.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/Login.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/gallery/SampleSaves.h"
#include "playtest/journey/Journey.h"
#include "playtest/journey/Menus.h"
#include "playtest/journey/Village.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "world/endless/MugenNextPoint.h"

namespace vask {
namespace {

constexpr double kBudgetMebibytes = 80;
constexpr float kLookingSeconds = 2;
constexpr int kScrollingFrames = 90;
constexpr int kMostTries = 3;
constexpr int kMostRoundsOnFloor = 200;
constexpr float kStrikingDistance = 1.5f;
constexpr float kStrikingSeconds = 0.6f;

/// The most memory the process has held, and what the player was doing in the frame that first took it there. Every
/// frame is drawn, as on a screen.
class PeakWatch {
public:
    explicit PeakWatch(Driver& driver) {
        driver.RunFramesThrough([this](Application& application) { Frame(application); });
    }

    /// What the frames from now on count as.
    void Enter(std::string leg) { legs_.push_back({std::move(leg)}); }

    double peak() const { return peak_; }

    void Print() const {
        fmt::print("the peak, {:.1f} MiB, in {}; the most held at the end of a frame, and the peak by the end of:",
                   peak_, peakAt_);
        for (const Leg& leg : legs_) fmt::print(" {} {:.1f} and {:.1f} MiB;", leg.name, leg.mostHeld, leg.peak);
        fmt::print("\n");
    }

private:
    struct Leg {
        std::string name;
        double mostHeld = 0;
        double peak = 0;
    };

    void Frame(Application& application) {
        application.Step();
        Engine::Get().Draw();
        Display::Get().Present();
        ++frames_;
        if (legs_.empty()) return;
        Leg& leg = legs_.back();
        leg.mostHeld = std::max(leg.mostHeld, Mebibytes("VmRSS:"));
        leg.peak = Mebibytes("VmHWM:");
        if (leg.peak <= peak_) return;
        peak_ = leg.peak;
        const GameState seen = ObserveGame();
        peakAt_ = fmt::format(
            "{} (frame {} of the run, in \"{}\", open: {}; pictures that can be made again {:.1f} MiB)", leg.name,
            frames_, seen.scene, seen.open.empty() ? "nothing" : fmt::format("{}", fmt::join(seen.open, ", ")),
            static_cast<double>(PictureBudget::Get().bytes()) / (1 << 20));
    }

    std::vector<Leg> legs_;
    double peak_ = 0;
    std::string peakAt_;
    int frames_ = 0;
};

/// The maps that need no arena bout or pet battle to be under way.
std::vector<std::string> FieldMaps() {
    std::vector<std::string> names = Scenes::Get().Names();
    std::erase_if(names, [](const std::string& name) {
        return !Assets::Get().Has("maps/" + name + ".tmj") || name == "Arena" || name == "PetBattle" ||
               name == "Prologue" || name == "Dubug";
    });
    return names;
}

/// Runs every list on show down to its end, so that each of its rows is drawn.
Status ScrollToTheEnds(Driver& driver) {
    for (ScrollView* shown : Stage::Get().FindAll<ScrollView>()) {
        const Ref<ScrollView> list(*shown);
        for (int frame = 1; list && frame <= kScrollingFrames; ++frame) {
            list->SetNormalizedPosition(1 - static_cast<float>(frame) / kScrollingFrames);
            if (Status stepped = driver.Step(); !stepped) return stepped;
        }
    }
    return {};
}

/// Opens a screen by the lines of a script, looks down its lists and backs out of it.
Status LookThrough(Driver& driver, const std::string& steps) {
    Status status = BySteps(steps)(driver);
    if (status) status = ScrollToTheEnds(driver);
    return status ? CloseMenus(driver) : status;
}

/// The title, the consent and the prologue, as a new player meets them, up to the first arrival at home. Then the
/// player comes to own everything, so that every list is at its longest and every map open, and goes back to the
/// title and into the slot again, where the hero is made anew from the save.
Status PlayPrologue(Driver& driver) {
    Status played = RunJourney(driver, "0");
    if (!played) return played;
    RaiseLiveSaveToCaps();
    SlotSession::LeaveForTitle();
    return LogIn(driver, 0);
}

/// Hears a person out. A spring or a chest on the way speaks to the hero as he passes, and cuts the walk short.
Status CallOn(Driver& driver, std::string_view person) {
    Status status = TalkTo(driver, person);
    for (int tries = 1; !status && !Driver::IsLoggedError(status) && tries < kMostTries; ++tries) {
        status = CloseMenus(driver);
        if (status) status = TalkTo(driver, person);
    }
    return status;
}

/// The village's round of the story, which for a player who owns everything is the choice of a party at the
/// scholar's, and then each shop and keeper of the village, with its lists looked down.
Status CallOnVillagers(Driver& driver) {
    if (Status done = DoVillageRound(driver, Player::Seasoned); !done) return done;
    for (const std::string_view person : {"smith", "tailor", "herbalist", "merchant", "warehouseman"}) {
        Status status = CallOn(driver, person);
        if (status) status = ScrollToTheEnds(driver);
        if (status) status = CloseMenus(driver);
        if (!status) return Fail("{}: {}", person, status.error().message);
    }
    return {};
}

Status VisitFieldMaps(Driver& driver) {
    for (const std::string& map : FieldMaps()) {
        Status status = driver.GoTo(map);
        if (status) status = driver.Wait(kLookingSeconds);
        if (!status) return Fail("{}: {}", map, status.error().message);
    }
    return {};
}

/// From the island's keeper into the first floor, which is fought until its stairs appear, and back out.
Status ClearEndlessFloor(Driver& driver) {
    Status status = driver.GoTo("Island", 1);
    if (status) status = TalkTo(driver, "caveKeeper");
    if (status) status = BySteps("tap mugenPanel/startButton\n until Mugen000")(driver);
    const int clears = CurrentSlot().GetMugenSaveData(0).clearCount;
    for (int round = 0; status && !FindFirst<MugenNextPoint>(); ++round) {
        if (round == kMostRoundsOnFloor) return Fail("the floor was not cleared");
        const Enemy* enemy = FindFirst<Enemy>();
        if (enemy) status = WalkTo(driver, enemy->object().position(), kStrikingDistance);
        if (status) status = driver.Wait(kStrikingSeconds);
    }
    if (status && CurrentSlot().GetMugenSaveData(0).clearCount == clears) return Fail("the floor was left uncleared");
    if (status) status = BySteps("walk leave\n wait 1\n tap yesNoPanel/yes\n until Island")(driver);
    return status;
}

/// A bet on a team in the castle's arena, the fight watched to its end, and the way back.
Status BetInArena(Driver& driver) {
    Status status = driver.GoTo("Castle", 1);
    if (status) status = TalkTo(driver, "arenaMaster");
    if (status) status = BySteps("tap teamB/bet\n tap arenaLobby/startButton\n until Arena")(driver);
    if (status) status = driver.WaitUntil("the arena's result", [] { return Hub().arenaResult->isOpen(); });
    return status ? BySteps("tap backToCastle\n until Castle")(driver) : status;
}

/// Through the waiting room into the ring, a battle with the first opponent to its end, and out again.
Status FightPetBattle(Driver& driver) {
    Status status = BySteps("walk toWaitRoom\n until WaitRoom\n walk toRing\n until PetBattle\n wait 1")(driver);
    if (status) status = BySteps("tap opponent0/battleButton")(driver);
    const auto isOver = [] {
        const ArenaPetSpawner* ring = FindFirst<ArenaPetSpawner>();
        return ring && ring->resultPanel->isOpen();
    };
    if (status) status = driver.WaitUntil("the pet battle's result", isOver);
    return status ? BySteps("tap resultPanel/leave\n until WaitRoom")(driver) : status;
}

/// The status screen and its pages, the bag, the materials, the monster book and the crystal shops, from home.
Status OpenHeaviestMenus(Driver& driver) {
    Status status = driver.GoTo("Home");
    for (const char* steps :
         {"tap status", "tap status\n tap allocate", "tap status\n tap kind0\n wait 1",
          "tap status\n tap kind2\n wait 1", "tap items", "tap materials", "tap book\n wait 0.3", "tap crystalShops"}) {
        if (status) status = LookThrough(driver, steps);
        if (!status) return Fail("{}: {}", steps, status.error().message);
    }
    return status;
}

/// Every kind of scene that a player meets, in turn, in one game.
Status Tour(Application& application, Driver& driver, PeakWatch& watch) {
    if (Status started = application.Start(); !started) return started;
    using Leg = Status (*)(Driver&);
    for (const auto& [name, leg] : std::initializer_list<std::pair<const char*, Leg>>{
             {"the prologue", PlayPrologue},
             {"the village", CallOnVillagers},
             {"the field maps", VisitFieldMaps},
             {"an endless floor", ClearEndlessFloor},
             {"the arena", BetInArena},
             {"a pet battle", FightPetBattle},
             {"the menus", OpenHeaviestMenus},
         }) {
        watch.Enter(name);
        if (const Status done = leg(driver); !done) return Fail("{}: {}", name, done.error().message);
    }
    return {};
}

/// A fresh process through every kind of scene that a player meets, with sound, off screen, so that nothing that
/// earlier benchmarks left in this one's heap counts. It reports its own peak: the kernel's count for a child that
/// was spawned includes the peak of the process that spawned it, whose memory the child shares until it starts.
void PeakMemoryOverEveryScene(benchmark::State& state) {
    const std::string peakFile = std::filesystem::temp_directory_path() / fmt::format("vaskholm-peak-{}.txt", getpid());
    for (auto _ : state) {
        const std::optional<rusage> usage = RunAfresh({std::string(kTourOption), peakFile});
        const Result<std::string> peak = ReadFile(peakFile);
        std::filesystem::remove(peakFile);
        if (!usage || !peak) {
            state.SkipWithError("the tour did not reach its end");
            break;
        }
        SetMemory(state, std::strtod(peak->c_str(), nullptr), kBudgetMebibytes);
    }
}
BENCHMARK(PeakMemoryOverEveryScene)->Iterations(1);

}  // namespace

void TourEverySceneAndExit(const std::string& peakFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-peak-{}", getpid());
    LogCapture log;
    Status toured;
    double peak = 0;
    {
        ApplicationConfig config = *Configure({.saveFolder = folder, .language = "en"});
        config.engine.audioOutput = std::make_shared<MixerOutput>();
        Application application(config);
        Driver driver(application);
        PeakWatch watch(driver);
        toured = Tour(application, driver, watch);
        if (toured) watch.Print();
        peak = watch.peak();
    }
    std::filesystem::remove_all(folder);
    // The kernel's own peak is kept up to date only now and then, so the highest of each frame's counts is kept too.
    peak = std::max(peak, Mebibytes("VmHWM:"));
    const bool isWritten = static_cast<bool>(WriteFile(peakFile, fmt::format("{:.3f}", peak)));
    const bool isClean = log.Take(LogLevel::Error).empty();  // Each error was written to standard error as it came.
    if (!toured) fmt::print(stderr, "the tour stopped: {}\n", toured.error().message);
    std::fflush(stdout);
    std::_Exit(toured && isClean && isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace vask
