/*
 * Converts the hero's experience between the save, a bare total and a place on the level curve.
 * `Read` takes either save format, and `Write` fills the fields of the newer one. `Gain` adds to
 * the total and to the part within the level alike, and `Climb` then trades that part for levels.
 * At the cap `next` is zero, which stands for no further level.
 */
#include "model/hero/HeroProgress.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr float kSteeperPerSuperRebirth = 0.01f;
constexpr float kFlatterPerMaterial = 0.00005f;
constexpr int kStepPerLevel = 5;

/// A level counts as paid for when no more than this share of the total is missing. The total and the part within
/// the level are rounded apart at every kill, and must still agree on the level after hundreds of thousands.
constexpr double kRoundingSlack = 1e-10;

/// The whole-number format keeps only a total, and cuts the fraction off every step.
HeroProgress ReadOldFormat(int64_t totalExp, LevelCurve curve) {
    const int64_t total = std::clamp<int64_t>(totalExp, 0, ResourcesMaster::MAX_EXP);
    int level = 1;
    int64_t left = total;
    int64_t step = LevelCurve::kFirstStep;
    while (level < curve.cap && left >= step) {
        left -= step;
        ++level;
        // The level has already risen here, because the new step includes 5 times the new level.
        step = SaturatingAdd(ToInt64(curve.rate * static_cast<float>(step)), int64_t{kStepPerLevel} * level);
    }
    return {level, HugeExp::FromLong(total), HugeExp::FromLong(left), HugeExp::FromLong(step)};
}

HeroProgress ReadNewFormat(const HeroSaveData& save) {
    return {std::max(save.slotDisplayLevel, 1),
            {save.totalExpM, save.totalExpE},
            {save.inLevelExpM, save.inLevelExpE},
            {save.nextExpM, save.nextExpE}};
}

}  // namespace

float LevelCurve::Rate(int superRebirths, int materialHeld) {
    // The material can only undo what super rebirths added: three add 0.03, 600 pieces cancel
    // that, and more pieces still leave the base rate.
    return EXP_RATE + std::max(0.f, kSteeperPerSuperRebirth * static_cast<float>(superRebirths) -
                                        kFlatterPerMaterial * static_cast<float>(materialHeld));
}

LevelCurve LevelCurve::Current() {
    return {Rate(CurrentHero().superTenseiCount, count(Material::LevelCurve)), ResourcesMaster::GetMaxHeroLevel()};
}

HeroProgress HeroProgress::Read(const HeroSaveData& save, LevelCurve curve) {
    HeroProgress progress = save.expFormatVersion > 0 ? ReadNewFormat(save) : ReadOldFormat(save.totalExp, curve);
    // A saved level above the cap is brought down to it.
    if (progress.level >= curve.cap) {
        progress.level = curve.cap;
        progress.next = HugeExp::Zero;
    } else if (progress.next.isZero()) {
        // Below the cap a zero `next` would make the next level free, and `Climb` would take it at
        // once.
        progress.next = HugeExp::FromLong(LevelCurve::kFirstStep);
    }
    return progress;
}

HeroProgress HeroProgress::FromTotal(HugeExp total, LevelCurve curve) {
    // The whole total is first laid on level 1, and `Climb` then pays it off level by level.
    HeroProgress progress{.total = total, .inLevel = total};
    progress.Climb(curve);
    if (progress.level >= curve.cap) progress.inLevel = HugeExp::Zero;
    return progress;
}

void HeroProgress::Write(HeroSaveData& save) const {
    save.slotDisplayLevel = level;
    save.totalExpM = total.m;
    save.totalExpE = total.e;
    save.inLevelExpM = inLevel.m;
    save.inLevelExpE = inLevel.e;
    save.nextExpM = next.m;
    save.nextExpE = next.e;
}

int HeroProgress::Gain(HugeExp amount, LevelCurve curve) {
    const int before = level;
    // The total has to grow before the climb, which measures its slack by it.
    total = HugeExp::Add(total, amount);
    inLevel = HugeExp::Add(inLevel, amount);
    Climb(curve);
    return level - before;
}

void HeroProgress::Climb(LevelCurve curve) {
    const HugeExp slack = HugeExp::Mul(total, kRoundingSlack);
    // With a total of 1e12 the slack is 100, so a level that lacks 100 or less is taken.
    while (level < curve.cap && Missing() <= slack) {
        inLevel = HugeExp::Sub(inLevel, next);
        ++level;
        // Going from level 1 to 2, a need of 100 becomes about 105 + 5 * 2 = 115.
        next = HugeExp::Add(HugeExp::Mul(next, curve.rate), HugeExp::FromLong(int64_t{kStepPerLevel} * level));
    }
    if (level >= curve.cap) next = HugeExp::Zero;
}

}  // namespace vask
