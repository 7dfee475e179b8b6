#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

/// Lines up one enemy of every released species, from its own place to the right.
class CreateTestMonster : public Component {
public:
    int64_t enemyLevel = 1;
    float xOffset = 10;

    FIELDS(enemyLevel, xOffset)

private:
    void OnStart() override;
};

}  // namespace vask
