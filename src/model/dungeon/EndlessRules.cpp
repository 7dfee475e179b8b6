/*
 * Turns endless floors into scene names and back, and books runs and clears in the slot it is
 * given.
 */
#include "model/dungeon/EndlessRules.h"

#include <fmt/format.h>

#include "model/save/SaveSlot.h"

namespace vask {

std::string EndlessSceneName(int floor) {
    // The zero padding matters to `EndlessFloorOfScene`, which needs three digits at the end:
    // floor 7 becomes Mugen007.
    return fmt::format("Mugen{:03}", floor);
}

int EndlessFloorOfScene(std::string_view sceneName) {
    constexpr size_t kDigits = 3;
    if (sceneName.size() < kDigits) return 0;
    int floor = 0;
    for (const char digit : sceneName.substr(sceneName.size() - kDigits)) {
        if (digit < '0' || digit > '9') return 0;
        floor = floor * 10 + (digit - '0');
    }
    return floor;
}

bool PayForEndlessRun(SaveSlot& slot) {
    if (slot.mugenEnableCount <= 0) return false;
    --slot.mugenEnableCount;
    ++slot.kiroku.mugenPlayCount;
    return true;
}

bool RecordEndlessClear(SaveSlot& slot, int floor, float seconds) {
    MugenSaveData& record = slot.GetMugenSaveData(floor);
    ++record.clearCount;
    // A best time of 0 means that the floor has none yet.
    if (record.bestTime != 0 && record.bestTime <= seconds) return false;
    record.bestTime = seconds;
    // A better time on a shallower floor is kept, but is no ranking result.
    if (floor < slot.bestMugenStageNumber) return false;
    slot.bestMugenStageNumber = floor;
    return true;
}

}  // namespace vask
