#pragma once

#include <string>
#include <string_view>

// The endless dungeon's floors count from 0 here and in the save, and from 1 on the screen.

namespace vask {

struct SaveSlot;

/// Where a run begins: at the top, until the player has been deep enough to skip all but his last ten floors.
constexpr int EndlessStartFloor(int bestFloor) {
    constexpr int kFirstShortCut = 15;
    constexpr int kFloorsReplayed = 9;
    return bestFloor < kFirstShortCut ? 0 : bestFloor - kFloorsReplayed;
}

std::string EndlessSceneName(int floor);

/// The number in the last three characters of a scene's name, or 0.
int EndlessFloorOfScene(std::string_view sceneName);

/// Spends a ticket on a run. False when there is none.
bool PayForEndlessRun(SaveSlot& slot);

/// Records a clear, `seconds` into the run. True when it is the slot's new result for the ranking.
bool RecordEndlessClear(SaveSlot& slot, int floor, float seconds);

}  // namespace vask
