#pragma once

#include "engine/scene/Component.h"

namespace vask {

class ArenaPetUnit;
class Fighter;

/// Sends a pet of a pet battle after the nearest pet of the other team.
class ArenaPetAI final : public Component {
public:
    void Init(ArenaPetUnit& owner);
    Fighter* FindNearestEnemy() const;

private:
    void OnUpdate() override;

    Ref<ArenaPetUnit> self;
    float currentMove = 0;  ///< Units a second.
    float stopDist = 0;
};

}  // namespace vask
