/*
 * Credits a kill to the accessories of the current preset, and has the hero recalculated only if
 * CreditKill reports true.
 */
#include "field/hero/AccessoryLevelingManager.h"

#include "engine/scene/SceneObject.h"
#include "field/hero/AccessorySlotManager.h"
#include "model/accessory/KillCredit.h"
#include "model/save/Current.h"

namespace vask {

void AccessoryLevelingManager::RegisterKillForEquipped() {
    if (!CreditKill(CurrentPreset().setAcceList)) return;
    if (auto* slots = object().Get<AccessorySlotManager>()) slots->NotifyExternalChange();
}

}  // namespace vask
