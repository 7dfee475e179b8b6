#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Ref.h"
#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace vask {

class SceneObject;

/// The value of a curve at one moment.
template <class Value>
struct Keyframe {
    float time = 0;  ///< Seconds into the state.
    Value value{};
    Ease ease = Ease::Linear;  ///< Of the way here from the keyframe before.

    FIELDS(time, value, ease)
};

/// Keyframes in order of time. It holds still before the first and after the last; an empty one changes nothing.
template <class Value>
using Curve = std::vector<Keyframe<Value>>;

/// What one state of an `Animator` does to one object. Sprites go to its `SpriteRenderer` or `Image`, and colours to
/// its `SpriteRenderer`, `WorldLabel` or first `Graphic`.
class Track {
public:
    std::string child;            ///< Empty for the animator's own object.
    std::vector<Sprite> sprites;  ///< Spread evenly over the state.
    std::string sheet;            ///< Short for listing every frame of that picture.
    Curve<Vec2> position;
    Curve<Vec2> scale;
    Curve<float> rotation;
    Curve<Color> color;
    Curve<float> alpha;

    FIELDS(child, sprites, sheet, position, scale, rotation, color, alpha)

    /// Finds what it animates, on or below `root`, and logs what is missing.
    void Bind(SceneObject& root);
    void Show(float time, float length) const;

private:
    Ref<SceneObject> object_;
    // These point into components of `object_`, which last as long as it does.
    Sprite* shownSprite_ = nullptr;
    Color* shownColor_ = nullptr;
};

}  // namespace vask
