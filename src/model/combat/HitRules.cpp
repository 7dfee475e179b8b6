/*
 * Decides whether an enemy fights, how likely and how strong a critical hit is, and what an
 * over-kill may drop. These are separate rules that roll nothing; the caller makes the rolls.
 */
#include "model/combat/HitRules.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/combat/CalcMaster.h"
#include "model/save/Current.h"
#include "model/table/EnemyCharacter.h"

namespace vask {

bool IsHostile(const EnemyCharacter& species, bool isHurt) {
    constexpr int kFierce = 0;
    constexpr int kTimid = 1;
    return species.AtkStyle == kFierce || species.IsShooter() || (species.AtkStyle == kTimid && isHurt);
}

float CriticalChance(int64_t attackerLuck, int64_t enemyLuck) {
    constexpr float kFullLead = 9;
    constexpr float kForAnyLead = 0.1f;
    constexpr float kForFullLead = 0.8f;
    if (enemyLuck >= attackerLuck) return 0;
    // An enemy without luck counts as a full lead, which also avoids dividing by zero. Luck 500
    // against 100 is a lead of 4, so the chance is 0.1 + 0.8 * 4 / 9, about 0.46.
    const float lead =
        enemyLuck <= 0 ? kFullLead : static_cast<float>(attackerLuck) / static_cast<float>(enemyLuck) - 1;
    return kForAnyLead + kForFullLead * std::clamp(lead / kFullLead, 0.0f, 1.0f);
}

int64_t CriticalDamage(int64_t damage) {
    constexpr float kPerPiece = 0.003f;
    // 100 pieces raise the factor from 2.5 to 2.8.
    const float factor = CalcMaster::CRIT_MULTIPLIER + kPerPiece * static_cast<float>(count(Material::CriticalPower));
    return ToInt64(static_cast<float>(damage) * factor);
}

bool IsOverKill(int64_t damage, int64_t maxHp) {
    // Dividing the damage, not multiplying the life, cannot overflow.
    return damage / 10 >= maxHp;
}

float OverKillDropChance(int64_t maxHp) {
    struct Step {
        int64_t below;
        float oneIn;
    };
    constexpr Step kSteps[] = {{1'000, 1000}, {10'000, 900}, {100'000, 800}, {1'000'000, 700}, {10'000'000, 600}};
    for (const Step& step : kSteps) {
        // The first match wins, so the steps must stay in rising order. A life of exactly 10,000
        // falls to the next step, 1 in 800.
        if (maxHp < step.below) return 1 / step.oneIn;
    }
    return 1 / 300.0f;
}

void RecordDamage(const DamageResult& result) {
    Kiroku& kiroku = CurrentSlot().kiroku;
    int64_t& record = result.isMagic ? kiroku.maxMagicDamage : kiroku.maxDamage;
    record = std::max(record, result.Total());
}

}  // namespace vask
