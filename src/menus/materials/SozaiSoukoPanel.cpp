/*
 * Fills the warehouse list with the storable materials and refreshes the pets' bonuses on closing.
 * The rows move the materials themselves.
 */
#include "menus/materials/SozaiSoukoPanel.h"

#include "field/pet/PetAuraManager.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/material/MaterialRules.h"

namespace vask {

void SozaiSoukoPanel::PanelInit() {
    Open();
    bairituButton->BairituInit();
    maxAmountText->SetText(LocalizationManager::GetCommon("warehouse.limit", ResourcesMaster::SOUKO_MAX_AMOUNT));
    list->Fill(StorableMaterials(), [this](int number, SceneObject& parent) {
        if (const Ref<SoukoContent> row = Instantiate(soukoContentPrefab, parent)) {
            // Every row gets the same step button, so one change of step counts for all of them.
            row->ContentInit(number, *bairituButton);
        }
    });
}

void SozaiSoukoPanel::SelfClose() {
    list->Clear();
    Panel::SelfClose();
    // Bonus materials count only while they are held.
    PetAuraManager::Instance->RebuildAll();
    // Comes after the auras are rebuilt, so the pet buttons are set up from the new state.
    Header().homePetButtonParent->PanelInit();
}

}  // namespace vask
