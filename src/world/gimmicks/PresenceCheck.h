#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// Decides, as the map starts, whether its object is there on this visit.
class PresenceCheck : public Component {
protected:
    virtual bool Stays() = 0;

private:
    void OnStart() final {
        if (Stays()) return;
        object().Hide();  // At once, or it could still be seen and touched in this frame.
        Destroy(object());
    }
};

}  // namespace vask
