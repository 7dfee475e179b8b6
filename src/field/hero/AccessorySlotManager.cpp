/*
 * Lists the worn accessories from the current preset and passes a change on to the hero's other
 * components. Those are looked up on the same object, and one that is absent is skipped.
 */
#include "field/hero/AccessorySlotManager.h"

#include "engine/scene/SceneObject.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/save/Current.h"

namespace vask {

std::vector<int> AccessorySlotManager::EquippedIds() {
    std::vector<int> ids;
    for (const int id : CurrentPreset().setAcceList) {
        // A negative id marks an empty slot.
        if (id >= 0) ids.push_back(id);
    }
    return ids;
}

void AccessorySlotManager::NotifyExternalChange(bool forceRegistryRebuild) {
    // Goes first, so that whatever the steps below read from the registry is already fresh.
    if (forceRegistryRebuild || rebuildOnChange) AccessoryEffectRegistry::Rebuild();
    if (auto* status = object().Get<HeroStatusManager>()) status->CalcCurrentStatus();
    if (auto* effects = object().Get<HeroEffectHub>()) effects->RebuildAll();
    if (auto* modifiers = object().Get<HeroModifierHub>()) modifiers->RebuildFromAccessories();
}

}  // namespace vask
