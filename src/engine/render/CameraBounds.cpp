/*
 * Holds a view's centre within the running bounds, each axis on its own.
 */
#include "engine/render/CameraBounds.h"

#include <algorithm>

namespace vask {
namespace {

float ClampAxis(float centre, float view, float start, float length) {
    // Half the spare length: a view of 8 within 0 to 20 gives 6, so the centre may lie from 4 to
    // 16.
    const float slack = std::max(0.0f, (length - view) / 2);
    const float middle = start + length / 2;
    return std::clamp(centre, middle - slack, middle + slack);
}

}  // namespace

Vec2 CameraBounds::Clamp(Vec2 centre, Vec2 viewSize) {
    if (!current_ || !current_->isRunning()) return centre;
    const Rect& area = current_->area;
    return {ClampAxis(centre.x, viewSize.x, area.x, area.w), ClampAxis(centre.y, viewSize.y, area.y, area.h)};
}

}  // namespace vask
