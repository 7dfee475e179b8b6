#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Tells the player that no save could be restored.
class TitleErrorPanel : public Component {
public:
    OPERATIONS(SelfClose)

    void Init();
    void SelfClose();
};

}  // namespace vask
