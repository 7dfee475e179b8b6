#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/story/TomodachiChecker.h"

namespace vask {

/// The offering puzzle: reveals an object for good once eight spots hold their offerings at the same time.
class TomodachiCheckerParent : public Component {
public:
    Ref<SceneObject> openObject;
    std::vector<Ref<TomodachiChecker>> tomodachiCheckers;

    FIELDS(openObject, tomodachiCheckers)

private:
    void OnStart() override;
    Routine WatchSpots();
    int CountCleared() const;
};

}  // namespace vask
