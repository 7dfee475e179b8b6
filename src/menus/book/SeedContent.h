#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

class SeedPanel;

/// One stat of the seed screen: its bonus so far, the seeds in hand and the button that feeds them.
class SeedContent final : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> statusText;
    Ref<Label> sozaiAmountText;
    Ref<Button> myButton;
    Ref<Label> buttonText;  ///< What a press would add, or why it would add nothing.
    Ref<Image> sozaiImage;
    int statusNum = 0;

    FIELDS(nameText, statusText, sozaiAmountText, myButton, buttonText, sozaiImage, statusNum)
    OPERATIONS(PressMyButton)

    void ContentInit();
    void ContentUpdate();
    void CheckButton();
    /// How many seeds one press uses.
    int CalcCurrentSeed() const;
    void PressMyButton();
    bool IsUsedPowder() const { return Bonus() > 0; }
    /// Returns the seeds given back.
    int ResetPowder();

private:
    SeedPanel& panel() const;
    int Bonus() const;
};

}  // namespace vask
