#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "shell/panel/Panel.h"

namespace vask {

class AttributeSet;

/// The choice of the hero's attribute, which is the only way out of the prologue.
class AttributeDecidePanel : public Panel {
public:
    static constexpr int kNone = -1;

    std::vector<Ref<AttributeSet>> attributeSets;  ///< In the order of the attributes.
    Ref<Button> decideButton;
    int currentNum = kNone;

    FIELDS(attributeSets, decideButton)
    OPERATIONS(PanelInit, SelfClose, DecideButton)

    void PanelInit() override;
    void DecideButton();
    void ClearBGColor();

private:
    void OnUpdate() override;
};

}  // namespace vask
