#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

class TreasureBox;

/// Moves a chest to a random place each time it is enabled.
class RandomObjSetManager : public Component {
public:
    Vec2 xRange;  ///< The least and the greatest local x, as `yRange` is of y.
    Vec2 yRange;
    Ref<TreasureBox> treasureObject;

    FIELDS(xRange, yRange, treasureObject)

protected:
    void OnEnable() override;
};

}  // namespace vask
