/*
 * Fills one row of an upgrade's material price and reports whether enough is held, so that the
 * caller can add up the rows.
 */
#include "menus/equipment/NeedSozaiContent.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

bool NeedSozaiContent::ContentInit(int num, int need) {
    saveNumber = num;
    needAmount = need;
    // A negative number or a need of 0 marks an unused row; testing it first keeps a negative
    // number out of the lookups below.
    const bool isAsked = num >= 0 && need > 0;
    object().SetActive(isAsked);
    if (!isAsked) return true;

    const SozaiData& material = ResourcesMaster::Get().sozaiTable.All.at(num);
    const int held = CurrentSlot().sozaiDataList[num].haveAmount;
    const bool isEnough = held >= need;
    sozaiImage->SetSprite(material.SozaiSprite());
    sozaiName->SetText(fmt::format("{} x {}", material.sozaiName(), need));
    // Holding 12 with 5 needed shows "12 → 7"; holding 3 shows a red 3 and 0.
    calcText->SetText(isEnough ? fmt::format("{} → {}", held, held - need)
                               : fmt::format("<color=red>{}</color> → 0", held));
    return isEnough;
}

}  // namespace vask
