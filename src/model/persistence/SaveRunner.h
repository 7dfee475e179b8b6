#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Carries the deferred write of the save across changes of scene.
class SaveRunner : public Component {
public:
    /// Made on first use.
    static SaveRunner& Instance();

    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
};

}  // namespace vask
