#pragma once

#include "engine/ui/Button.h"
#include "shell/widgets/BairituButton.h"
#include "shell/widgets/SozaiContent.h"

namespace vask {

/// One material in the warehouse, with the buttons that move it in and out.
class SoukoContent final : public Component {
public:
    Ref<SozaiContent> material;
    Ref<Label> heldText;
    Ref<Label> soukoAmountText;
    Ref<Button> storeButton;
    Ref<Button> takeButton;

    FIELDS(material, heldText, soukoAmountText, storeButton, takeButton)
    OPERATIONS(AddSouko, DecSouko)

    void ContentInit(int saveNum, BairituButton& step);
    void AddSouko();
    void DecSouko();

private:
    void TextUpdate();

    int saveNumber = 0;
    Ref<BairituButton> step_;
};

}  // namespace vask
