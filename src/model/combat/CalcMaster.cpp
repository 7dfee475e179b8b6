/*
 * Turns the stats of two fighters into hit chances, damage and attack intervals. CalcNormalDamage
 * rolls the dodge, then takes the raw damage, spreads it at random and adds the number of hits;
 * CalcMagicDamage does the same without a dodge and with a single hit. The Raw methods roll
 * nothing, so equal stats and materials give equal results. Defence is subtracted before the
 * attribute rate is applied.
 */
#include "model/combat/CalcMaster.h"

#include <algorithm>
#include <cmath>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "engine/scene/Clock.h"
#include "model/Attribute.h"
#include "model/Material.h"
#include "model/combat/BattleStatus.h"
#include "model/save/Current.h"
#include "model/table/MagicData.h"

namespace vask {
namespace {

/// The weapon that ignores defence, at a tenth of the power.
constexpr int kPiercingWeapon = 43;

float AtLeastZero(int64_t value) {
    return static_cast<float>(std::max<int64_t>(0, value));
}

int64_t Scale(int64_t value, float factor) {
    // The product passes through float, so values above about 16 million may lose their last
    // digits.
    return ToInt64(static_cast<float>(value) * factor);
}

/// 1, and 1 more for every `piecesPerStep` of the material held.
float BonusFactor(Material material, float piecesPerStep) {
    return 1 + static_cast<float>(count(material)) / piecesPerStep;
}

int64_t PowerOf(const BattleStatus& attacker, StatusType type) {
    return Scale(attacker.stat(type), 7);
}

int64_t AfterDefence(int64_t power, int64_t defence) {
    // A power of 700 against a defence of 50 leaves 700 - 200 = 500. The result may be negative,
    // and the callers deal with that.
    return SaturatingSub(power, SaturatingMul(defence, 4));
}

/// What the hero's materials add to INT for a magic of that attribute.
int AttributeIntBonus(int attribute) {
    // Without an attribute there is no material to look up. With 5 MagicBonusFactor and 20 of the
    // attribute's own material, the bonus is 1.5 * 20 = 30.
    if (!IsAttribute(attribute)) return 0;
    return ToInt32(BonusFactor(Material::MagicBonusFactor, 10) *
                   static_cast<float>(count(MagicBonusMaterial(attribute))));
}

}  // namespace

float CalcMaster::floatCount() {
    constexpr double kCyclesPerSecond = 1.5;
    return static_cast<float>(std::fmod(Clock::Get().time() * kCyclesPerSecond, 1.0));
}

float CalcMaster::AttributeRate(int attacker, int taker) {
    // The check also guards the table, since both values are used as indexes.
    return IsAttribute(attacker) && IsAttribute(taker) ? ATTRIBUTE_ATK_RATE_LIST[attacker][taker] : 1;
}

float CalcMaster::CalcActionTime(int64_t spd) {
    // SPD 200 gives 1 / (200 * 0.005 + 1) = 0.5 seconds, and SPD 3800 reaches the floor of 0.05.
    return std::clamp(BASE_ACTION_SEC / (AtLeastZero(spd) * SPD_COEFF + 1), MIN_ACTION_TIME, MAX_ACTION_TIME);
}

float CalcMaster::CalcEnemyActionTimeWithHero(float baseActionTime, int64_t enemySpd, int64_t heroSpd) {
    // The floor of 1 avoids a division by zero. A hero at 300 against an enemy at 100 triples the
    // interval, while a slower hero leaves it unchanged.
    const float ratio = static_cast<float>(heroSpd) / static_cast<float>(std::max<int64_t>(1, enemySpd));
    return baseActionTime * std::clamp(ratio, 1.0f, 10.0f);
}

int CalcMaster::CalcDamageCount(int64_t spd) {
    // Counted in integers: a logarithm falls just short at some exact powers of three.
    int hits = 1;
    // SPD 9000 starts at 3 and goes through 1 to 0, so it makes 3 hits; 2999 starts at 0 and stays
    // at 1.
    for (int64_t rest = spd / 3000; rest > 0; rest /= 3) ++hits;
    return hits;
}

float CalcMaster::CalcMagicInterval(int64_t spd) {
    constexpr float kSlowest = 0.7f;
    constexpr float kFastest = 0.1f;
    const float t = std::clamp(static_cast<float>(spd) / 10000, 0.0f, 1.0f);
    // Squaring `t` saves most of the gain for high SPD: 5000 is halfway, but only lowers the
    // factor from 0.7 to 0.55.
    return kSlowest + (kFastest - kSlowest) * (t * t);
}

float CalcMaster::GetMoveSpeed(float moveSpeed) {
    return std::min(moveSpeed, 100.0f);
}

float CalcMaster::DodgeChance(const BattleStatus& defender, const BattleStatus& attacker) {
    constexpr float kLeast = 0.01f;
    const float own = AtLeastZero(defender.stat(StatusType::LUK));
    const float other = AtLeastZero(attacker.stat(StatusType::LUK));

    // An S-curve over the ratio of the two lucks: 2 % when they are equal, 99 % at most.
    const float z = std::clamp(std::log((own + 1) / (other + 1)) * 7.1971536f - 4.5747108f, -20.0f, 20.0f);
    const float curve = kLeast + 0.98f * (1 / (1 + std::exp(-z)));

    // Between small numbers a ratio means little, so the curve fades in as the lucks grow.
    const float weight = std::clamp((own + other - 20) / 80, 0.0f, 1.0f);
    // Lucks that sum to 20 or less give the bare 1 %, and the curve counts in full from 100. Two
    // lucks of 30 sum to 60, so half of the step from 1 % to 2 % applies: 1.5 %.
    return kLeast + weight * (curve - kLeast);
}

bool CalcMaster::CalcDodge(const BattleStatus& defender, const BattleStatus& attacker) {
    return GameRandom::Get().Chance(DodgeChance(defender, attacker));
}

int64_t CalcMaster::RawNormalDamage(const BattleStatus& taker, const BattleStatus& attacker) {
    const float rate = AttributeRate(attacker.attribute, taker.attribute);
    // This path returns early, so a hero who attacks with INT gets neither the piercing weapon nor
    // the WeaponDamage bonus.
    if (attacker.isIntCharacter)
        return Scale(AfterDefence(PowerOf(attacker, StatusType::INT), taker.CalcM_DEF()), rate);

    const int64_t power = PowerOf(attacker, StatusType::ATK);
    // The preset belongs to the hero, so other attackers must not be tested against it. With ATK
    // 1000 the weapon gives 7000 / 10 = 700 whatever the defence.
    const bool isPiercing = attacker.isHero && CurrentPreset().setSoubiList[0] == kPiercingWeapon;
    const int64_t damage = Scale(isPiercing ? power / 10 : AfterDefence(power, taker.CalcDEF()), rate);
    return attacker.isHero ? Scale(damage, BonusFactor(Material::WeaponDamage, 100)) : damage;
}

int64_t CalcMaster::RawMagicDamage(const MagicData& md, const BattleStatus& taker, const BattleStatus& attacker) {
    const int64_t intelligence = SaturatingAdd(attacker.stat(StatusType::INT), AttributeIntBonus(md.Attribute));
    // `AddInt` is a percentage: INT 100 with 200 gives 500 * 2 = 1000.
    const int64_t base = Scale(SaturatingMul(intelligence, 5), static_cast<float>(md.AddInt) / 100);
    const int64_t boosted = Scale(base, BonusFactor(Material::MagicDamage, 100));

    // The caster's attribute meets the taker's; the magic's own only picks the bonus.
    const float rate = AttributeRate(attacker.attribute, taker.attribute);
    return std::max<int64_t>(0, Scale(AfterDefence(boosted, taker.CalcM_DEF()), rate));
}

int64_t CalcMaster::ApplyRandomAndFloor(int64_t rawDamage) {
    // A negative value means that defence won, and it stays at 0; a raw 0 is lifted to 1 before
    // the spread.
    if (rawDamage < 0) return 0;
    const int64_t middle = std::max<int64_t>(1, rawDamage);
    const auto low = static_cast<double>(Scale(middle, 0.9f));
    const auto high = static_cast<double>(Scale(middle, 1.1f));

    // Unlike `Random::Range`, this can reach the upper end.
    constexpr int kSteps = 1 << 24;
    // The upper bound of Range is exclusive, so `kSteps + 1` lets the share reach exactly 1.
    const double share = GameRandom::Get().Range(0, kSteps + 1) / double{kSteps};
    return ToInt64(static_cast<float>(low + (high - low) * share));
}

DamageResult CalcMaster::CalcNormalDamage(const BattleStatus& taker, const BattleStatus& attacker) {
    // A dodge returns before the spread is rolled, so it uses fewer random draws than a hit.
    if (CalcDodge(taker, attacker)) return {.isDodged = true, .damageCount = 1};
    // The spread is rolled once, and all hits of the attack share that damage.
    return {.damage = ApplyRandomAndFloor(RawNormalDamage(taker, attacker)),
            .damageCount = CalcDamageCount(attacker.stat(StatusType::SPD))};
}

DamageResult CalcMaster::CalcMagicDamage(const MagicData& md, const BattleStatus& taker, const BattleStatus& attacker) {
    return {.damage = ApplyRandomAndFloor(RawMagicDamage(md, taker, attacker)), .damageCount = 1, .isMagic = true};
}

}  // namespace vask
