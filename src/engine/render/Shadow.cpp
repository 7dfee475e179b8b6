/*
 * Draws an ellipse that fills the shadow's world bounds, which follow the object's position and
 * scale.
 */
#include "engine/render/Shadow.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Projection.h"
#include "engine/scene/SceneObject.h"

namespace vask {

Rect Shadow::Bounds() const {
    const Pose pose = object().WorldPose();
    // Under a negative scale the offset changes sides, but the size must stay positive.
    return Rect::Around(pose.position + offset * pose.scale,
                        size * Vec2{std::abs(pose.scale.x), std::abs(pose.scale.y)});
}

void Shadow::Draw(Canvas& canvas, const Projection& projection) {
    canvas.FillEllipse(projection.ToScreen(Bounds()), color);
}

}  // namespace vask
