#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vask {

/// The circle under the hero while a magic is armed. The hero cannot walk as long as it is shown.
class MagicCircle final : public Component {
public:
    void CricleInit();
    void CricleEnd();

private:
    void OnUpdate() override;

    Tween seq;
};

}  // namespace vask
