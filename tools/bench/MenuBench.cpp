#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "bench/Budget.h"
#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "menus/equipment/SoubiPanel.h"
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
        SlowestFrame(kOpeningFrames, [](int) {});
    }
    ~FullSave() {
        application_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// In seconds of processor time. `act` is the player's part in each frame.
    double SlowestFrame(int frames, const std::function<void(int)>& act) {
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

double OpenWeapons(FullSave& game) {
    return game.SlowestFrame(kOpeningFrames, [](int frame) {
        if (frame == 0) Hub().soubiPanel->PanelInit(0);
    });
}

void SlowestFrameOpeningWeapons(benchmark::State& state) {
    SetBudget(state, kFrameBudget);
    FullSave game;
    for (auto _ : state) SetMeasured(state, OpenWeapons(game));
}
BENCHMARK(SlowestFrameOpeningWeapons)->Iterations(1);

void SlowestFrameScrollingWeapons(benchmark::State& state) {
    SetBudget(state, kFrameBudget);
    FullSave game;
    OpenWeapons(game);
    const auto scroll = [](int frame) {
        Hub().soubiPanel->scrollRect->SetNormalizedPosition(1 - static_cast<float>(frame) / kScrollingFrames);
    };
    for (auto _ : state) SetMeasured(state, game.SlowestFrame(kScrollingFrames, scroll));
}
BENCHMARK(SlowestFrameScrollingWeapons)->Iterations(1);

}  // namespace
}  // namespace vask
