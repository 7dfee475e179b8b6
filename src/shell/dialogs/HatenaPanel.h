#pragma once

#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The help box. It makes no sound and does not stop the game.
class HatenaPanel : public Panel {
public:
    Ref<Label> hatenaText;

    FIELDS(hatenaText)

    void PanelInit(std::string_view moji);
    void SelfClose() override;

private:
    using Panel::PanelInit;
};

}  // namespace vask
