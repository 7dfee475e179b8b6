/*
 * Resets the run whenever the entrance starts: floor 1 and a new species list. It then uploads a
 * changed depth record and shows or hides the objects that depend on that record.
 */
#include "world/depths/MugenEndEntranceMaster.h"

#include "base/math/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "model/dungeon/EndDungeon.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"

namespace vask {
namespace {

void UploadNewRecord() {
    SaveSlot& slot = CurrentSlot();
    // Equal values mean this depth was already handed over, so a visit without a new record sends
    // nothing.
    if (!BackendMaster::SendEnableCheck() || slot.sendMugenMaxLevel == slot.mugenMaxLevel) return;
    slot.sendMugenMaxLevel = slot.mugenMaxLevel;
    BackendMaster::Instance->SendMugenRankOnly();
}

}  // namespace

int MugenEndEntranceMaster::GetAddStageRank() {
    return EndFloorsPerClear();
}

void MugenEndEntranceMaster::SelectMonsters() {
    selectedMosnterList = DefeatedEndSpecies();
}

void MugenEndEntranceMaster::ClearFloor() {
    // The saturating sum stops at the type's limit instead of overflowing.
    STAGE_RANK = SaturatingAdd(STAGE_RANK, GetAddStageRank());
    RecordEndDepth(CurrentSlot(), STAGE_RANK);
}

void MugenEndEntranceMaster::OnStart() {
    STAGE_RANK = 1;
    SelectMonsters();
    UploadNewRecord();
    for (const auto& [needed, shown] : mugenRankShowCheckers) {
        if (shown) shown->SetActive(CurrentSlot().mugenMaxLevel >= needed);
    }
}

}  // namespace vask
