#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Leaps down the end dungeon when it is first shown, as the reward for felling a golem.
class GoremGekihaObject final : public Component {
private:
    void OnStart() override;
};

}  // namespace vask
