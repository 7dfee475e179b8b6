#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace vask {

/// Keeps the camera's view inside a part of the world for as long as it runs. A map has at most one.
class CameraBounds : public Component {
public:
    Rect area;  ///< In world units, from its lowest x and y.

    FIELDS(area)

    /// The nearest centre from which a view of that size sees nothing outside the running bounds, if there are any.
    /// Bounds smaller than the view stay in its middle.
    static Vec2 Clamp(Vec2 centre, Vec2 viewSize);

private:
    void OnEnable() override { current_ = this; }

    static inline Ref<CameraBounds> current_;
};

}  // namespace vask
