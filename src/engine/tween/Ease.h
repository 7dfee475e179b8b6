#pragma once

#include "base/Fields.h"

namespace vask {

/// How a change is spread over its time. "In" starts slowly and "out" ends slowly.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, InOutQuart, OutBack, OutBounce };

constexpr auto EnumNames(Ease) {
    return Names("linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "inOutQuart", "outBack", "outBounce");
}

/// The share of the change that is made after `time`, from 0 to 1. `OutBack` overshoots 1 on its way.
float Evaluate(Ease ease, float time);

}  // namespace vask
