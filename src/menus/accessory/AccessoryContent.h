#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/slots/SlotChoiceRow.h"

namespace vask {

/// One row of the accessory list: what the accessory does at its level, and how near the next one is.
class AccessoryContent : public SlotChoiceRow {
public:
    Ref<Image> accessoryImage;
    Ref<Label> nameText;
    Ref<Label> disc;
    Ref<SceneObject> fav_On;
    Ref<Slider> expSlider;
    Ref<Label> levelText;
    Ref<Label> levelRemainText;

    DERIVED_FIELDS(SlotChoiceRow, accessoryImage, nameText, disc, fav_On, expSlider, levelText, levelRemainText)
    DERIVED_OPERATIONS(SlotChoiceRow, PressFavorite)

    /// Only for an accessory that is owned.
    void ContentInit(int saveNum);
    /// Shows the row with its favourite mark, unless the list's filter leaves it out.
    void ShowContent();
    void PressFavorite();
};

}  // namespace vask
