#pragma once

#include "world/gimmicks/PresenceCheck.h"

namespace vask {

/// Keeps its object by chance.
class ArenaKey_TreasureRate : public PresenceCheck {
public:
    float rate = 0;  ///< From 0 to 1.

    FIELDS(rate)

private:
    bool Stays() override;
};

}  // namespace vask
