#pragma once

#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Stage.h"

namespace vask {

/// The colour of each user segment, with which the header tints itself.
class SegmentColorTable : public Component {
public:
    static inline Ref<SegmentColorTable> Instance;

    std::vector<Color> colorList;

    FIELDS(colorList)

    static Color GetGroupColor(int num) { return Instance->colorList.at(num); }

private:
    void OnCreate() override { BecomeInstance(Instance, *this); }
};

}  // namespace vask
