#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One lot of a material that is sold for crystals.
class KakinSozaiContent : public Component {
public:
    int sozaiNum = 0;
    int amount = 1;     ///< Pieces for the material's listed price.
    int valueRate = 1;  ///< How many times that the row sells.
    Ref<Label> sozaiNameText;
    Ref<Label> valueText;
    Ref<Label> disc;
    Ref<Label> haveAmountText;
    Ref<Image> sozaiImage;
    Ref<Button> myButton;

    FIELDS(sozaiNum, amount, valueRate, sozaiNameText, valueText, disc, haveAmountText, sozaiImage, myButton)
    OPERATIONS(PressMyButton)

    void ContentInit();
    void CheckBuyEnable();
    void PressMyButton();

private:
    int currentAmount = 0;
    int currentValue = 0;
};

}  // namespace vask
