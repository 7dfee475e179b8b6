#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// Starts the prologue, which has no music, no header and no `MapMaster`.
class PrologueMaster final : public Component {
public:
    Ref<SceneObject> mainSlotPresent;  ///< Only the first slot keeps it.

    FIELDS(mainSlotPresent)

private:
    void OnStart() override;
};

}  // namespace vask
