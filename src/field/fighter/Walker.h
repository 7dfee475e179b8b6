#pragma once

#include "base/Ref.h"
#include "base/math/Vec2.h"

namespace vask {

class SceneObject;
class SpriteRenderer;

/// The legs of a monster, be it an enemy, a pet or an arena fighter: it moves the object, turns the picture and makes
/// it hop. It remembers where the object stands, so nothing else may move that.
class Walker {
public:
    /// `picture` stands on a child of `body`.
    void Init(SceneObject& body, SpriteRenderer& picture);

    Vec2 position() const { return position_; }
    bool IsWithin(Vec2 point, float distance) const { return SquaredDistance(position_, point) < distance * distance; }

    void PlaceAt(Vec2 point);
    void Face(Vec2 point);

    /// This frame's step straight towards the point, never past it.
    void StepTowards(Vec2 point, float speed);

    /// Faces the point and steps towards it, unless it is within `stopDistance`. Tells whether it was.
    bool Chase(Vec2 point, float speed, float stopDistance);

    /// Throws the picture at the point and back, to show who struck.
    void Lunge(Vec2 point);

    /// Plays the hop and the lunge. Call it once a frame, after any step.
    void Animate();

private:
    Ref<SceneObject> body_;
    Ref<SpriteRenderer> picture_;
    Vec2 position_;
    Vec2 pictureRest_;
    Vec2 lungeDirection_;
    float hop_ = 0;        ///< How much of the present hop is done; 0 on the ground.
    float lungeLeft_ = 0;  ///< From 1 down to 0.
    bool hasStepped_ = false;
};

}  // namespace vask
