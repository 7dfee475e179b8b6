/*
 * Turns a press into a world point through the main camera and announces it; without a camera
 * nothing is announced.
 */
#include "field/hero/FloatingJoystick.h"

#include "engine/render/Camera.h"

namespace vask {

void FloatingJoystick::OnPress(Vec2 position) {
    if (const Ref<Camera> camera = Camera::Main()) worldTouched.Emit(camera->ScreenToWorld(position));
}

}  // namespace vask
