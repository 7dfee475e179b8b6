/*
 * Sets a chest's amount from the slot's count of failed upgrades and shows it, then waits until
 * the chest is gone to set and save a flag. A later start that finds the flag removes both
 * objects.
 */
#include "world/chests/Owabi60.h"

#include "engine/scene/SceneObject.h"
#include "model/reward/ChestRules.h"
#include "model/save/Current.h"
#include "world/chests/TreasureBox.h"

namespace vask {

void Owabi60::OnStart() {
    if (CurrentSlot().isOwabi60) {
        if (box) Destroy(box->object());
        return Destroy(object());
    }
    if (!box) return;
    box->ChangeAmount(ApologyAmount(CurrentSlot().kiroku.soubiKyokaMissCount));
    box->object().Show();
    StartRoutine(RecordOnceTaken());
}

Routine Owabi60::RecordOnceTaken() {
    while (box) co_await NextFrame();
    CurrentSlot().isOwabi60 = true;
    SaveData::Save();
    Destroy(object());
}

}  // namespace vask
