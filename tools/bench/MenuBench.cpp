/*
 * Measures the slowest single frame of the game's list screens, once while a screen opens and once
 * while its list scrolls down. Each benchmark starts a whole game on a temporary save folder, logs
 * in and raises the save to its caps, then drives its frames through SlowestFrame. The openers
 * reach their panels through Hub(), so they run once the game is up.
 */
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "bench/Budget.h"
#include "engine/render/Display.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "menus/book/ZukanPanel.h"
#include "menus/equipment/SoubiPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "menus/shops/BukiShopPanel.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "playtest/gallery/SampleSaves.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr double kFrameBudget = 8;
constexpr int kOpeningFrames = 60;
constexpr int kScrollingFrames = 300;

/// The real game on a save that owns everything, timed frame by frame.
class FullSave {
public:
    FullSave() {
        application_.emplace(*Configure({.saveFolder = folder_, .language = "en"}));
        if (!application_->Start()) Panic("the game did not start");
        MakeBeginner(SaveData::Instance());
        Driver driver(*application_);
        if (const Status entered = EnterSlot(driver, 0); !entered) Panic(entered.error().message);
        RaiseLiveSaveToCaps();
        // The first frames after the login and the raised save run here with their result dropped,
        // so they stay out of the measurement.
        SlowestFrame(kOpeningFrames, [](int) {});
    }
    ~FullSave() {
        // Ends the game while its folder still exists; left to the member's own destruction, it
        // would end after the folder was removed.
        application_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// In seconds of processor time. `act` is the player's part in each frame.
    double SlowestFrame(int frames, const std::function<void(int)>& act) {
        // std::clock adds up the processor time of all the process's threads, so waiting does not
        // count but work on other threads does.
        std::clock_t slowest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const std::clock_t start = std::clock();
            act(frame);
            application_->Step();
            Ui::Get().Draw(Display::Get().BeginFrame(kBlack));
            Display::Get().Present();
            slowest = std::max(slowest, std::clock() - start);
        }
        return static_cast<double>(slowest) / CLOCKS_PER_SEC;
    }

private:
    const std::string folder_ = std::filesystem::temp_directory_path() / fmt::format("vaskholm-menus-{}", getpid());
    std::optional<Application> application_;
};

/// Opens a screen and gives back its object.
using Opener = SceneObject& (*)();

// Each instantiation is a plain function that fits Opener: Open<&CommonCanvas::soubiPanel, 0>
// calls PanelInit(0), and without further arguments it calls PanelInit().
template <auto kPanel, int... kArguments>
SceneObject& Open() {
    const auto& panel = Hub().*kPanel;
    panel->PanelInit(kArguments...);
    return panel->object();
}

/// The list that is on show under `object`.
ScrollView* FindList(SceneObject& object) {
    // An inactive object rules out everything beneath it, even children that are active
    // themselves.
    if (!object.isActive()) return nullptr;
    if (ScrollView* list = object.Get<ScrollView>()) return list;
    for (const auto& child : object.children()) {
        if (ScrollView* list = FindList(*child)) return list;
    }
    return nullptr;
}

void SlowestFrameOpening(benchmark::State& state, Opener open) {
    SetBudget(state, kFrameBudget);
    FullSave game;
    const auto openAtOnce = [&](int frame) {
        // Opening happens inside timed frame 0, so its cost counts; the 59 frames after it catch
        // work that the screen puts off.
        if (frame == 0) open();
    };
    for (auto _ : state) SetMeasured(state, game.SlowestFrame(kOpeningFrames, openAtOnce));
}

void SlowestFrameScrolling(benchmark::State& state, Opener open) {
    SetBudget(state, kFrameBudget);
    FullSave game;
    ScrollView* list = FindList(open());
    if (!list) Panic("the screen has no list");
    game.SlowestFrame(kOpeningFrames, [](int) {});
    const auto scroll = [&](int frame) {
        // Goes from 1 at frame 0 through 0.5 at frame 150 to 1/300 at frame 299.
        list->SetNormalizedPosition(1 - static_cast<float>(frame) / kScrollingFrames);
    };
    for (auto _ : state) SetMeasured(state, game.SlowestFrame(kScrollingFrames, scroll));
}

// One iteration each, since nothing closes the screen and a second pass would find it already
// open.
#define BENCHMARK_LIST(name, ...)                                                   \
    BENCHMARK_CAPTURE(SlowestFrameOpening, name, Open<__VA_ARGS__>)->Iterations(1); \
    BENCHMARK_CAPTURE(SlowestFrameScrolling, name, Open<__VA_ARGS__>)->Iterations(1)

BENCHMARK_LIST(Weapons, &CommonCanvas::soubiPanel, 0);
BENCHMARK_LIST(WeaponShop, &CommonCanvas::bukiShopPanel);
BENCHMARK_LIST(MonsterBook, &CommonCanvas::zukanPanel);
BENCHMARK_LIST(Materials, &CommonCanvas::sozaiPanel);
BENCHMARK_LIST(MaterialSale, &CommonCanvas::sozaiSellPanel);
BENCHMARK_LIST(Warehouse, &CommonCanvas::sozaiSoukoPanel);

}  // namespace
}  // namespace vask
