#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// An explanation that lies ready beside a screen, with a title and a text of its layout's. It never stops the game.
class PanelDiscPanel : public Component {
public:
    OPERATIONS(PanelInit, SelfClose)

    void PanelInit();
    void SelfClose();
};

}  // namespace vask
