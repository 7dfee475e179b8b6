#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Bars the way until the story has reached a rank, even one gained on this very map.
class RankStopObject : public Component {
public:
    int enableRank = 0;

    FIELDS(enableRank)

    void OnCollisionEnter(SceneObject& other) override;

private:
    void OnStart() override { StartRoutine(GiveWayOnceReached()); }
    Routine GiveWayOnceReached();
    bool IsReached() const;
};

}  // namespace vask
