#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "shell/widgets/SozaiContent.h"

namespace vask {

class SozaiSellPanel;

/// One material on the merchant's counter, and how many of it the player has chosen to sell.
class SozaiSellContent final : public Component {
public:
    Ref<SozaiContent> material;
    Ref<Label> valueText;
    Ref<Label> nowAmountText;
    Ref<Frame> bg;
    Ref<Button> downButton;
    Ref<Button> upButton;
    Color defaultColor;
    Color selectColor;

    FIELDS(material, valueText, nowAmountText, bg, downButton, upButton, defaultColor, selectColor)
    OPERATIONS(PressAddButton, PressBackButton, PressMaxButton)

    void ContentInit(int saveNum, SozaiSellPanel& panel);
    void PressAddButton();
    void PressBackButton();
    void PressMaxButton();

    /// The gold that the chosen pieces fetch.
    int64_t GetValue() const { return currentSellValue * nowSelectAmount; }
    /// Takes the chosen pieces from the hero.
    void SellContent();

private:
    void Choose(int64_t amount);
    void ButtonCheck();
    int held() const;

    Ref<SozaiSellPanel> panel_;
    int saveNumber = 0;
    int nowSelectAmount = 0;
    int64_t currentSellValue = 0;
};

}  // namespace vask
