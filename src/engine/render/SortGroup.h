#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

/// Makes the standing renderers on and below its object one figure, which nothing else comes between. They share
/// the object's depth and are ordered among themselves by `sortingOrder`.
class SortGroup : public Component {
public:
    float depthOffset = 0;  ///< From the object's y to where the figure touches the ground.

    FIELDS(depthOffset)

private:
    friend class WorldView;

    uint64_t serial_ = 0;  ///< Breaks ties between groups; taken from the first of its renderers to be drawn.
};

}  // namespace vask
