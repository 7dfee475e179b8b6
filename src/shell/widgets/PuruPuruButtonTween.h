#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

/// Makes the button of its object bounce when it is clicked.
class PuruPuruButtonTween : public Component {
private:
    void OnStart() override;
    void Bounce();

    Vec2 defaultScale_;
};

}  // namespace vask
