#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "model/quest/TradeSet.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/BairituButton.h"
#include "world/quest/SozaiSlotUI.h"

namespace vask {

/// A trader's offer against the hero's materials, to be taken once or many times over.
class SozaiTradePanel : public Panel {
public:
    Ref<BairituButton> bairituButton;
    Ref<Image> charaImage;
    Ref<Image> heroImage;
    Ref<Label> charaNameText;
    Ref<Label> heroNameText;
    SozaiSlotUI receiveSlot;
    std::vector<SozaiSlotUI> paySlots;
    Ref<Button> tradeButton;

    FIELDS(bairituButton, charaImage, heroImage, charaNameText, heroNameText, receiveSlot, paySlots, tradeButton)
    OPERATIONS(PanelUpdate, PressTradeButton, SelfClose)

    void PanelInit(const TradeSet& set);
    void PanelUpdate();
    void PressTradeButton();

    /// How many trades one press would make.
    int GetEffectiveMultiplier() const;

    static void SetSlotActive(const SozaiSlotUI& slot, bool isActive);

private:
    using Panel::PanelInit;

    TradeSet tradeSet;
};

}  // namespace vask
