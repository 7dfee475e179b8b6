#pragma once

#include "world/gimmicks/PresenceCheck.h"

namespace vask {

/// Keeps its object at the price of counted kills.
class EnemyCreateChecker : public PresenceCheck {
public:
    bool isCount = false;  ///< It spends kills of any species, instead of those of one.
    int needKillCount = 0;
    int needKillSaveNumberAmount = 0;

    FIELDS(isCount, needKillCount, needKillSaveNumberAmount)

private:
    bool Stays() override;
};

}  // namespace vask
