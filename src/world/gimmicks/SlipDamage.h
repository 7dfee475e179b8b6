#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

/// Hurts the hero at intervals, wherever he stands, for as long as it is shown.
class SlipDamage : public Component {
public:
    int64_t slipDamage = 0;
    float damageTime = 1;  ///< Seconds between two hits.

    FIELDS(slipDamage, damageTime)

private:
    void OnUpdate() override;

    float timer = 0;
};

}  // namespace vask
