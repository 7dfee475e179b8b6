#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vask {

class EnemyCreater;

/// Shows some objects of a map, once, when a group of spawn areas has been cleared.
class EnemyClearSwitchManager final : public Component {
public:
    /// A floor of the end dungeon is won. Raised before the objects are shown.
    static inline Signal<> stageCleared;

    std::vector<Ref<EnemyCreater>> targetCreators;  ///< Left empty: every area below this object.
    std::vector<Ref<SceneObject>> objectsToToggle;
    bool requireAllSpawned = true;  ///< An area that has yet to put out its first wave is not clear.
    bool isStageRankCheck = false;  ///< Raises `stageCleared`.

    FIELDS(targetCreators, objectsToToggle, requireAllSpawned, isStageRankCheck)

    void CheckAllDead();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool hasTriggered = false;
};

}  // namespace vask
