/*
 * Matches a magic number to one weakening of the taker, handing the number on with the change.
 */
#include "model/combat/MagicDebuff.h"

#include "model/combat/BattleStatus.h"

namespace vask {

void ApplyMagicDebuff(int magicNum, BattleStatus& taker) {
    // The enum runs on from 2, so 2 to 6 find a case; another number passes through and leaves the
    // taker untouched.
    switch (static_cast<MagicDebuff>(magicNum)) {
        case MagicDebuff::Defence:
            taker.BuffRate(magicNum, StatusType::DEF, -0.5f);
            break;
        case MagicDebuff::Movement:
            taker.BuffMOV(magicNum);
            break;
        case MagicDebuff::Luck:
            taker.BuffRate(magicNum, StatusType::LUK, -0.5f);
            break;
        case MagicDebuff::Speed:
            taker.BuffRate(magicNum, StatusType::SPD, -0.5f);
            break;
        case MagicDebuff::Attack:
            taker.BuffAttackStats(magicNum, -0.25f);
            break;
    }
}

}  // namespace vask
