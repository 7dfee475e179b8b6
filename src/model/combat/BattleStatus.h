#pragma once

#include <array>
#include <cstdint>

#include "model/StatusType.h"

namespace vask {

/// The stats, HP and SP of one fighter: the hero, an enemy, a pet or an arena unit.
struct BattleStatus {
    /// The hero's movement before equipment.
    static constexpr int KISO_MOVE = 1;

    int64_t maxHP = 0;
    int64_t _hp = 0;
    int maxSP = 0;
    int _sp = 0;
    std::array<int64_t, kStatusCount> currentStatus{};
    int mov = 0;
    float actionTime = 0;  ///< Seconds between two normal attacks.
    float myBulletSize = 0;
    bool isIntCharacter = false;  ///< Its normal attack sets INT against magic defence.
    int attribute = 0;
    std::array<bool, 100> magicBuffList{};  ///< By magic number: that magic has left its mark already.
    bool isHero = false;

    int64_t& stat(StatusType type) { return currentStatus[IndexOf(type)]; }
    int64_t stat(StatusType type) const { return currentStatus[IndexOf(type)]; }
    int64_t hp() const { return _hp; }
    int sp() const { return _sp; }

    /// These work out the maximum from the stats, and lower the current value to it.
    void HpInit();
    void HeroHpInit();
    void SpInit();

    /// These refill to the maximum, which is at least 1.
    void SetMaxHP();
    void SetMaxSP();

    /// A negative amount takes away. The value stays between 0 and its maximum.
    void AddHP(int64_t amount);
    void AddSP(int amount);

    /// Each magic changes a fighter once; later calls with its number do nothing.
    void Buff(int magicNum, StatusType type, int64_t amount);
    void BuffRate(int magicNum, StatusType type, float rate);

    /// Cuts `mov` to a third and gives what it now is.
    int BuffMOV(int magicNum);

    /// `BuffRate` on both ATK and INT, counted as one change.
    void BuffAttackStats(int magicNum, float rate);

    /// Each defence is helped by a tenth of the other.
    int64_t CalcDEF() const;
    int64_t CalcM_DEF() const;
};

}  // namespace vask
