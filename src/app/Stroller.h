#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"

namespace vask {

/// A figure that walks where a joystick points, and does nothing else.
class Stroller final : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Body> body;
    Ref<SpriteRenderer> figure;  ///< Shows a frame of a walking sheet.
    float speed = 9;             ///< Units a second at full deflection.

    FIELDS(joystick, body, figure, speed)

private:
    /// The rows of a walking sheet.
    enum class Facing { Down, Left, Right, Up };

    static Facing FacingOf(Vec2 direction);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    std::vector<Sprite> frames_;
    Facing facing_ = Facing::Down;
    float cycle_ = 0;  ///< The share of the walk cycle that has passed.
};

}  // namespace vask
