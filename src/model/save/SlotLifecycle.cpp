/*
 * Starts and replaces playthroughs inside the save; `isLogin` tells a slot's first entry from
 * later ones, and a reset slot counts as new again.
 */
#include "model/save/SlotLifecycle.h"

#include "model/LocalizationManager.h"
#include "model/save/SaveData.h"

namespace vask {

void EnterSlot(SaveData& save, int slotNum) {
    save.loginSlotNum = slotNum;
    SaveSlot& slot = save.slotInPlay();
    if (slot.isLogin) return;
    slot.isLogin = true;
    slot.userName = LocalizationManager::IsJapanese() ? "無名の勇者" : "Nameless";
}

void ResetSlot(SaveData& save, int slotNum, std::optional<int> materialSource) {
    SaveSlot fresh;
    if (materialSource) {
        fresh.isCopy = true;
        // The constructor has already padded this list, so without clearing, the copies would land
        // behind 400 blank records.
        fresh.sozaiDataList.clear();
        for (const SozaiSaveData& sozai : save.saveSlots[*materialSource].sozaiDataList) {
            fresh.sozaiDataList.push_back(sozai.Clone());
        }
    }
    // Assigned last, so the source may even be the slot being replaced.
    save.saveSlots[slotNum] = std::move(fresh);
    if (slotNum == 0) save.isFirstSlotDeleted = true;
}

}  // namespace vask
