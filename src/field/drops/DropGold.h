#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

/// A coin left by an enemy. It flies to the hero after a moment, even while a screen is open.
class DropGold : public Component {
public:
    static constexpr float MOVESPEED = 35;

    float haniDistance = 2;  ///< A hero this near need not wait.
    float distance = 0.5f;   ///< It is collected from this near.
    float waitTime = 1.1f;

    FIELDS(haniDistance, distance, waitTime)

    void GoldInit(int64_t amo) { amount = amo; }

private:
    void OnUpdate() override;

    float timer = 0;
    int64_t amount = 0;
};

}  // namespace vask
