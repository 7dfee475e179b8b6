/*
 * Fills one row of the magic list from the spell table, and names the slot that already holds the
 * spell when the row is disabled.
 */
#include "menus/magic/HomeMagicContent.h"

#include "base/text/FormatText.h"
#include "engine/scene/SceneObject.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"

namespace vask {

void HomeMagicContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    const MagicData& magic = ResourcesMaster::Get().magicTable.All[saveNum];
    object().name = magic.ImagePass;
    magicImagePrefab->ContentInit(saveNum);
    magicName->SetText(magic.magicName());
    disc->SetText(magic.magicDisc());
    // Two decimals are always shown, so a power of 1.5 reads "x 1.50".
    bairituText->SetText(FormatText("x {0:F2}", magic.Power));
    spText->SetText(LocalizationManager::GetCommon("魔法消費SP", magic.UseSp));
}

void HomeMagicContent::SetDisable(int selectedSlotNum) {
    SlotChoiceRow::SetDisable(selectedSlotNum);
    selectedText->SetText(LocalizationManager::GetCommon("magicList.taken", selectedSlotNum));
}

}  // namespace vask
