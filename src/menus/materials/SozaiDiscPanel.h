#pragma once

#include "engine/ui/Toggle.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/SozaiContent.h"

namespace vask {

/// What a material is, and the player's choices for it: the lock, the pick-up notice and the quick-drop button.
class SozaiDiscPanel final : public Panel {
public:
    Ref<SozaiContent> sozaiContent;
    Ref<Label> sozaiName;
    Ref<Label> sozaiDisc;
    Ref<Toggle> rockToggle;
    Ref<Toggle> dropToggle;
    Ref<Toggle> effectToggle;

    FIELDS(sozaiContent, sozaiName, sozaiDisc, rockToggle, dropToggle, effectToggle)
    OPERATIONS(PressRockButton, PressDropToggle, PressGetEffectToggle, SelfClose)

    void PanelInit(int number);
    void PressRockButton();
    void PressDropToggle();
    void PressGetEffectToggle();

private:
    using Panel::PanelInit;

    int saveNum = 0;
};

}  // namespace vask
