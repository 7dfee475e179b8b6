/*
 * Buys the object's presence with kills from one of two counters in CalcMaster.
 */
#include "world/gimmicks/EnemyCreateChecker.h"

#include "model/combat/CalcMaster.h"

namespace vask {

bool EnemyCreateChecker::Stays() {
    // A reference, so that the price comes off the shared counter: 12 kills at a price of 10 leave
    // 2.
    int& kills = isCount ? *CalcMaster::enemyKillCount : *CalcMaster::enemySaveNumberKillAmount;
    const int price = isCount ? needKillCount : needKillSaveNumberAmount;
    if (kills < price) return false;
    kills -= price;
    return true;
}

}  // namespace vask
