#pragma once

#include <optional>

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace vask {

class Camera;

/// The spectator's eye, on an object with a `Camera`. For as long as its scene lasts the hero, his joystick and the
/// header are out of the way, and it glides and zooms so as to hold every `Fighter` below `fighters`.
class FightCamera final : public Component {
public:
    Ref<SceneObject> fighters;
    Vec2 margin{2.5f, 7};  ///< In units round their bodies: room for names and the display.
    float maxZoom = 1.4f;

    FIELDS(fighters, margin, maxZoom)

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// What has to be seen; nothing without fighters.
    std::optional<Rect> Subject() const;

    Ref<Camera> camera_;
};

}  // namespace vask
