/*
 * Works out a fighter's HP and SP limits from its stats, and applies healing, damage and one-time
 * magic buffs. The Init methods set a maximum and only ever lower the current value, so a fresh
 * fighter needs SetMaxHP and SetMaxSP after them to start full. A later change of VIT or INT
 * leaves the maximum as it was until Init runs again.
 */
#include "model/combat/BattleStatus.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "base/math/Saturate.h"
#include "model/Material.h"
#include "model/save/Current.h"

namespace vask {
namespace {

int64_t HpFromVit(int64_t vit) {
    return SaturatingAdd(SaturatingMul(vit, 18), 100);
}

int64_t AddWithin(int64_t value, int64_t amount, int64_t most) {
    // The floor of 0 is applied last, so it holds even if `most` is negative.
    return std::max<int64_t>(0, std::min(SaturatingAdd(value, amount), most));
}

int64_t ShareOf(int64_t value, float rate) {
    return ToInt64(static_cast<float>(value) * rate);
}

/// Sets the magic's flag; true when it was not set before.
bool MarkOnce(std::span<bool> flags, int magicNum) {
    // A number outside the list reports false, so the callers skip their change.
    if (magicNum < 0 || magicNum >= std::ssize(flags)) return false;
    return !std::exchange(flags[static_cast<size_t>(magicNum)], true);
}

}  // namespace

void BattleStatus::HpInit() {
    maxHP = HpFromVit(stat(StatusType::VIT));
    _hp = std::min(_hp, maxHP);
}

void BattleStatus::HeroHpInit() {
    // Each piece of MaxHp adds one percent: 25 pieces give a factor of 1.25.
    const float factor = static_cast<float>(int64_t{count(Material::MaxHp)} + 100) / 100;
    maxHP = ShareOf(HpFromVit(stat(StatusType::VIT)), factor);
    _hp = std::min(_hp, maxHP);
}

void BattleStatus::SpInit() {
    const int64_t intelligence = std::max<int64_t>(0, stat(StatusType::INT));
    // INT 99 gives log10(100) * 15 + 10 = 40. Negative INT counts as 0, which keeps the logarithm
    // defined and leaves 10 SP.
    maxSP = ToInt32(std::log10(static_cast<float>(SaturatingAdd(intelligence, 1))) * 15) + 10;
    _sp = std::min(_sp, maxSP);
}

void BattleStatus::SetMaxHP() {
    maxHP = std::max<int64_t>(1, maxHP);
    _hp = maxHP;
}

void BattleStatus::SetMaxSP() {
    maxSP = std::max(1, maxSP);
    _sp = maxSP;
}

void BattleStatus::AddHP(int64_t amount) {
    _hp = AddWithin(_hp, amount, maxHP);
}

void BattleStatus::AddSP(int amount) {
    _sp = ToInt32(AddWithin(_sp, amount, maxSP));
}

void BattleStatus::Buff(int magicNum, StatusType type, int64_t amount) {
    if (MarkOnce(magicBuffList, magicNum)) stat(type) = AddWithin(stat(type), amount, kMaxInt64);
}

void BattleStatus::BuffRate(int magicNum, StatusType type, float rate) {
    Buff(magicNum, type, ShareOf(stat(type), rate));
}

int BattleStatus::BuffMOV(int magicNum) {
    // Whole-number division: a `mov` of 7 becomes 2.
    if (MarkOnce(magicBuffList, magicNum)) mov /= 3;
    return mov;
}

void BattleStatus::BuffAttackStats(int magicNum, float rate) {
    // One mark covers both stats. Two calls of Buff with the same number would change the first
    // stat only.
    if (!MarkOnce(magicBuffList, magicNum)) return;
    for (const StatusType type : {StatusType::ATK, StatusType::INT}) {
        stat(type) = AddWithin(stat(type), ShareOf(stat(type), rate), kMaxInt64);
    }
}

int64_t BattleStatus::CalcDEF() const {
    return SaturatingAdd(stat(StatusType::DEF), stat(StatusType::M_DEF) / 10);
}

int64_t BattleStatus::CalcM_DEF() const {
    return SaturatingAdd(stat(StatusType::M_DEF), stat(StatusType::DEF) / 10);
}

}  // namespace vask
