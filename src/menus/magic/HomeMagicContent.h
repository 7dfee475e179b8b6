#pragma once

#include "engine/ui/Label.h"
#include "menus/magic/MagicImagePrefab.h"
#include "menus/slots/SlotChoiceRow.h"

namespace vask {

/// One row of the magic list: a spell, its power and its cost.
class HomeMagicContent : public SlotChoiceRow {
public:
    Ref<MagicImagePrefab> magicImagePrefab;
    Ref<Label> magicName;
    Ref<Label> disc;
    Ref<Label> bairituText;  ///< Its power.
    Ref<Label> spText;
    Ref<Label> selectedText;

    DERIVED_FIELDS(SlotChoiceRow, magicImagePrefab, magicName, disc, bairituText, spText, selectedText)

    void ContentInit(int saveNum);
    void SetDisable(int selectedSlotNum) override;
};

}  // namespace vask
