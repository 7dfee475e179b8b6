#pragma once

#include "base/math/Color.h"
#include "engine/render/Projection.h"
#include "engine/scene/Component.h"

namespace vask {

/// Shows the world around its object's position, so that the objects above it can follow a figure and shake.
class Camera : public Component {
public:
    float zoom = 1;  ///< Above 1, things are larger and fewer are seen.
    Color background = kBlack;

    FIELDS(zoom, background)

    /// The object above the camera that does the following. `CameraBounds` hold it in rather than the camera
    /// itself, so that a shake still shows at the edge of a map. By default, that of a `CameraFollow`.
    Ref<SceneObject> anchor;

    /// The running camera that was enabled last; empty when there is none.
    static Ref<Camera> Main();

    /// In world units.
    Vec2 viewSize() const;
    /// The point of the world in the middle of the screen.
    Vec2 centre() const;
    Projection projection() const;

    Vec2 WorldToScreen(Vec2 world) const { return projection().ToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return projection().ToWorld(screen); }
    Rect VisibleArea() const { return projection().VisibleArea(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vask
