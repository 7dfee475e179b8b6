#include <string>
#include <vector>

#include "engine/scene/Stage.h"
#include "fuzz/FuzzRig.h"
#include "fuzz/FuzzTarget.h"
#include "model/persistence/SaveJson.h"
#include "model/save/Current.h"
#include "model/save/SlotLifecycle.h"
#include "online/TimeStamper.h"
#include "playtest/gallery/SampleSaves.h"
#include "shell/SlotSession.h"

namespace vask {
namespace {

/// Far more than a load takes, and a bound on the loop: a load that needs more is stuck without hanging.
constexpr int kMostFrames = 3'000;
/// A load under the sanitisers takes a few seconds; one that takes this long is stuck in a loop.
constexpr unsigned kHangSeconds = 30;
constexpr std::string_view kServerTime = "1800000000";

bool StepUntil(FuzzRig& rig, const auto& isThere) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (isThere()) return true;
        rig.Step();
    }
    return isThere();
}

bool IsOnFirstMap() {
    return SlotSession::IsActive() && ActiveSceneName() != "Load";
}

/// Reads the save as the game reads its file, and goes into its slot as the player would, to the first map.
bool RunLoad(FuzzRig& rig, const FuzzInput& input) {
    Result<SaveData> save = ReadSave(input.text);
    if (!save) return false;
    if (SlotSession::IsActive()) SlotSession::LeaveForTitle();
    Require(StepUntil(rig, [] { return ActiveSceneName() == "Title"; }), "the game goes back to the title");

    SaveData::Instance() = *std::move(save);
    // A save that was handed over stops at its take-over screen on purpose.
    SaveData::Instance().isTakeOvered = false;
    EnterSlot(SaveData::Instance(), SaveData::Instance().loginSlotNum);
    TimeStamper::Instance->GetServerTimeAndLogin();
    rig.Answer(std::string(kServerTime));
    Require(StepUntil(rig, IsOnFirstMap), "the slot's first map is reached");
    for (int frame = 0; frame < 3; ++frame) rig.Step();
    return true;
}

/// The rig's player, who has everything, with a whole team: the load works out its pets' levels and auras, and no
/// others.
SaveData WithWholeTeam(SaveData save) {
    SaveSlot& slot = save.slotInPlay();
    std::vector<int> owned;
    for (int species = 0; species < std::ssize(slot.enemySaveDataList); ++species) {
        if (slot.enemySaveDataList[species].getCount > 0) owned.push_back(species);
    }
    for (SoubiPreset& preset : slot.heroSaveData.soubiPresets) {
        for (size_t place = 0; place < preset.setPetList.size() && place < owned.size(); ++place) {
            preset.setPetList[place] = owned[place];
        }
    }
    return save;
}

}  // namespace

FuzzTarget LoadTarget(FuzzRig& rig) {
    SaveData beginner;
    MakeBeginner(beginner);
    return {.seeds = {SaveSeed(beginner), SaveSeed(WithWholeTeam(SaveData::Instance()))},
            .run = [&rig](const FuzzInput& input) { return RunLoad(rig, input); },
            .changesOnlyValues = true,
            .hangSeconds = kHangSeconds};
}

}  // namespace vask
