#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One pet slot of the current preset, on a species' page or on the status screen.
class PetSelectContent final : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> plusAmountText;
    Ref<Image> characterImage;
    Ref<Image> attributeImage;

    FIELDS(levelText, plusAmountText, characterImage, attributeImage)
    OPERATIONS(PressMyButton, PressMyButtonFromStatusPanel)

    void ContentInit(int indexNum);
    /// Puts the species of the open page into this slot.
    void PressMyButton();
    /// Opens the page of this slot's pet, if it has one.
    void PressMyButtonFromStatusPanel();

private:
    int PetNumber() const;

    int buttonIndexNumber = 0;
};

}  // namespace vask
