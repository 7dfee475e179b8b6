#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vask {

class BasketShop;

/// One ware of a `BasketShop`: its price, and the stepper for how many of it lie in the basket.
class BasketRow : public Component {
public:
    Ref<Label> disc;
    Ref<Label> valueText;
    Ref<Label> nowAmountText;
    Ref<Label> reasonText;  ///< Why no more can be added.
    Ref<Button> downButton;
    Ref<Button> upButton;

    FIELDS(disc, valueText, nowAmountText, reasonText, downButton, upButton)
    OPERATIONS(PressAddButton, PressBackButton, PressMaxButton)

    void ButtonCheck();
    void PressAddButton();
    void PressBackButton();
    void PressMaxButton();

protected:
    /// Shows the price, and gives the ware a line of the shop's basket.
    void Offer(int ware, int64_t price, int held, int cap);

private:
    /// The key of the text for a price beyond the customer's funds.
    virtual std::string_view TooDearKey() const = 0;

    BasketShop& shop() const;

    int line_ = 0;
    int held_ = 0;
};

}  // namespace vask
