#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// A strip that tells the player for a while that the save could not be written. It is no screen of the hub, since
/// saves are also made on the title, and just before a change of map, which closes every window.
class SaveFailureNotice final : public Component {
public:
    Ref<SceneObject> strip;
    float seconds = 6;

    FIELDS(strip, seconds)

private:
    void OnCreate() override;
    void Announce();
    Routine ShowForAWhile();
};

}  // namespace vask
