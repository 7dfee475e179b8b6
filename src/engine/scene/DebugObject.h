#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// Marks an object that is only there to help whoever edits the scene: the player never sees it.
class DebugObject : public Component {
protected:
    void OnCreate() override { object().Hide(); }
};

}  // namespace vask
