// The half of `Hero` that keeps its level.

#include "field/effects/EffectCanvas.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/HeroProgress.h"
#include "model/save/Current.h"

namespace vask {
namespace {

// Read anew from the save on each call, so a copy taken before a rebuild is out of date after it.
HeroProgress SavedProgress() {
    return HeroProgress::Read(CurrentHero(), LevelCurve::Current());
}

}  // namespace

bool Hero::IsNewExp() {
    return CurrentHero().expFormatVersion > 0;
}

float Hero::GetCurrentExpRate() {
    return LevelCurve::Current().rate;
}

bool Hero::IsAtLevelCap() const {
    return level >= ResourcesMaster::GetMaxHeroLevel();
}

void Hero::CalcHeroLevel() {
    // Has to come before the read: a rebuild writes new progress to the save, and adopting an
    // older copy would undo it.
    RebuildLevelIfStale();
    HeroProgress progress = SavedProgress();
    progress.Climb(LevelCurve::Current());
    Adopt(progress);
    heroStatusManager->CalcCurrentStatus();
}

void Hero::AddHeroExpHuge(HugeExp add) {
    if (add.isZero() || !IsNewExp() || IsAtLevelCap()) return;
    RebuildLevelIfStale();
    HeroProgress progress = SavedProgress();
    const int levelsGained = progress.Gain(add, LevelCurve::Current());
    Adopt(progress);
    // One effect for each level: a gain that leads from 4 to 7 plays it three times.
    for (int i = 0; i < levelsGained; ++i) EffectCanvas::Instance->LevelUpEffect();
    // A pet or a shot may still kill while the hero falls, and HP would set the fallen walking and striking.
    if (levelsGained > 0 && !isDead) FillHpAndSp();
}

void Hero::ResetExpForTensei() {
    // A rebuild works from the saved total, so leaving it would bring the old level back.
    CurrentHero().totalExp = 0;
    StartOverAt({});
}

// Rebuilds at the first call, and later only when more of the material is held than at the last
// rebuild. With 3 noted, holding 3 or 2 changes nothing and holding 4 rebuilds.
void Hero::RebuildLevelIfStale() {
    const int held = count(Material::LevelCurve);
    int& heldAtLastRebuild = CurrentSlot().expRateRecalcSozai218;
    if (!IsNewExp() || (isTotalExpReset && held <= heldAtLastRebuild)) return;
    // Both marks are set before `StartOverAt`, which signals and saves: a listener that calls back
    // finds the rebuild done, and the save includes the new count.
    isTotalExpReset = true;
    heldAtLastRebuild = held;
    StartOverAt(HeroProgress::FromTotal(SavedProgress().total, LevelCurve::Current()));
}

void Hero::Adopt(const HeroProgress& progress) {
    // The level and the save are both up to date before the signal, since `ExpRatio` reads the
    // two.
    level = progress.level;
    progress.Write(CurrentHero());
    expChanged.Emit();
}

// The stats are recalculated before the fill, so that HP and SP rise to the new maxima, and the
// save comes last to take in the result.
void Hero::StartOverAt(const HeroProgress& progress) {
    Adopt(progress);
    heroStatusManager->CalcCurrentStatus();
    FillHpAndSp();
    levelRebuilt.Emit();
    SaveData::Save();
}

float Hero::ExpRatio() const {
    const HeroProgress progress = SavedProgress();
    // At the cap the bar is full, whatever experience is left within the level.
    return IsAtLevelCap() ? 1 : progress.inLevel.Ratio01(progress.next);
}

HugeExp Hero::GetNextLevelExpHuge() const {
    return SavedProgress().Missing();
}

std::string Hero::GetNextLevelExpText() const {
    const HugeExp missing = GetNextLevelExpHuge();
    const std::string amount = missing.ToPrettyText(LocalizationManager::IsJapanese());
    if (IsNewExp()) return LocalizationManager::GetCommon("次のレベルまで", IsAtLevelCap() ? " ---" : amount);
    return LocalizationManager::GetCommon("次のレベル") + ": " + (IsAtLevelCap() ? "---" : amount);
}

}  // namespace vask
