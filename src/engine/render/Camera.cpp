/*
 * Lists each running camera in WorldView, the last enabled at the back as the main one, and builds
 * projections from object position, zoom and bounds.
 */
#include "engine/render/Camera.h"

#include "engine/render/CameraBounds.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Display.h"
#include "engine/render/WorldView.h"
#include "engine/scene/SceneObject.h"

namespace vask {

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = WorldView::Get().cameras_;
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 Camera::viewSize() const {
    return kScreenSize / (kPixelsPerUnit * zoom);
}

Vec2 Camera::centre() const {
    const Vec2 position = object().position();
    const Vec2 held = anchor ? anchor->position() : position;
    // The anchor's correction is applied to the camera, so its own offset survives: with the
    // anchor at 10 held to 8, a camera shaken to 10.5 shows 8.5.
    return position + (CameraBounds::Clamp(held, viewSize()) - held);
}

Projection Camera::projection() const {
    return {centre(), zoom, Display::Get().pixelScale()};
}

void Camera::OnCreate() {
    const CameraFollow* follow = object().GetInParents<CameraFollow>();
    if (follow && !anchor) anchor = follow->object();
}

void Camera::OnEnable() {
    WorldView::Get().cameras_.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(WorldView::Get().cameras_, this);
}

}  // namespace vask
