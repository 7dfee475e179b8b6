/*
 * Shows a material from its table record and its save record. ContentInit chooses the material and
 * stores its number; AmountUpdate can then be called alone to refresh what changes.
 */
#include "shell/widgets/SozaiContent.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void SozaiContent::ContentInit(int saveNum) {
    const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(saveNum);
    // The table is tested first, so the save is not asked about an unknown number. A material that
    // was never obtained is hidden but still filled in below.
    object().SetActive(material && CurrentSozai(Material{saveNum}).isFirstGot);
    if (!material) return;
    saveNumber = saveNum;
    itemImage->SetSprite(material->SozaiSprite());
    if (nameText) nameText->SetText(material->sozaiName());
    AmountUpdate();
}

void SozaiContent::AmountUpdate() {
    const SozaiSaveData& record = CurrentSozai(Material{saveNumber});
    if (amountText) amountText->SetText("x " + FormatNumber(record.haveAmount, "N0"));
    if (rockImage) rockImage->SetActive(record.isRock);
}

}  // namespace vask
