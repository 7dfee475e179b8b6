#pragma once

#include <cstdint>

#include "base/Global.h"
#include "model/combat/DamageResult.h"

namespace vask {

struct BattleStatus;
struct MagicData;

/// The formulas that every fight shares: field, arena and pet battle. Rolls draw from `GameRandom`, and the hero's
/// permanent bonuses come from the current slot.
class CalcMaster {
public:
    static constexpr float MIN_ACTION_TIME = 0.05f;
    static constexpr float MAX_ACTION_TIME = 2.0f;
    static constexpr float SPD_COEFF = 0.005f;
    static constexpr float BASE_ACTION_SEC = 1.0f;
    static constexpr float CRIT_MULTIPLIER = 2.5f;

    /// By attacker, then taker: fire, water, wood, light, dark.
    static constexpr float ATTRIBUTE_ATK_RATE_LIST[5][5] = {
        {1.0f, 0.8f, 1.3f, 1.0f, 1.0f},  //
        {1.3f, 1.0f, 0.8f, 1.0f, 1.0f},  //
        {0.8f, 1.3f, 1.0f, 1.0f, 1.0f},  //
        {1.0f, 1.0f, 1.0f, 0.8f, 1.3f},  //
        {1.0f, 1.0f, 1.0f, 1.3f, 0.8f},
    };

    /// Kills that an `EnemyCreateChecker` may spend. Nothing earns any.
    static inline Global<int> enemyKillCount{0};
    static inline Global<int> enemySaveNumberKillAmount{0};

    /// The hue, from 0 to 1, that every rainbow text shares. It goes round in two thirds of a second of game time.
    static float floatCount();

    /// 1 when either side has no attribute.
    static float AttributeRate(int attacker, int taker);

    /// Seconds between two normal attacks.
    static float CalcActionTime(int64_t spd);

    /// An enemy's interval, up to ten times longer against a faster hero.
    static float CalcEnemyActionTimeWithHero(float baseActionTime, int64_t enemySpd, int64_t heroSpd);

    /// Hits per normal attack: one more at SPD 3000 and at each tripling of it.
    static int CalcDamageCount(int64_t spd);

    /// The hero's magic cool-down factor.
    static float CalcMagicInterval(int64_t spd);

    /// Caps a walking speed.
    static float GetMoveSpeed(float moveSpeed);

    static float DodgeChance(const BattleStatus& defender, const BattleStatus& attacker);
    static bool CalcDodge(const BattleStatus& defender, const BattleStatus& attacker);

    /// The damage of one hit before the random spread; negative when the defence outweighs a normal attack.
    static int64_t RawNormalDamage(const BattleStatus& taker, const BattleStatus& attacker);
    static int64_t RawMagicDamage(const MagicData& md, const BattleStatus& taker, const BattleStatus& attacker);

    /// Spreads a damage by a tenth either way.
    static int64_t ApplyRandomAndFloor(int64_t rawDamage);

    /// Critical hits are not rolled here: the enemy that takes the hit decides them.
    static DamageResult CalcNormalDamage(const BattleStatus& taker, const BattleStatus& attacker);

    /// Magic cannot be dodged.
    static DamageResult CalcMagicDamage(const MagicData& md, const BattleStatus& taker, const BattleStatus& attacker);
};

}  // namespace vask
