/*
 * Works out the hero's battle stats, and carries damage, healing and refills through to the bars
 * and the listeners. `CalcCurrentStatus` composes `bs` from the worn accessories and the lent
 * stats, then brings HP, SP, the attack timing and the weapon's figures in line. Both kinds of
 * damage end in `TakeHit`, which lowers HP by way of `AddHp`. A hit that leaves no HP marks the
 * hero dead, and further damage is turned away for as long as that mark stands.
 */
#include "field/hero/HeroStatusManager.h"

#include "base/text/FormatText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "field/HochiMode.h"
#include "field/effects/EffectCanvas.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroMoveManager.h"
#include "model/ResourcesMaster.h"
#include "model/combat/CalcMaster.h"
#include "model/hero/HeroRules.h"
#include "model/hero/HeroStats.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

// The hero's stats, HP and SP. Its attack and its lists of enemies are in HeroAttack.cpp.

namespace vask {
namespace {

float Share(int64_t value, int64_t maximum) {
    // Without a maximum the bar is empty, which avoids a division by zero.
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

bool CanBeHurt() {
    return !Hero::Instance->isDead && !Hero::Instance->isMuteki;
}

HeroStatusManager::StatusIcons IconsFor(const TempStats& temp, bool hasMiscBuff) {
    HeroStatusManager::StatusIcons icons{};
    for (size_t i = 0; i < kStatusCount; ++i) icons[i] = temp.Changes(i);
    // The stats fill the first `kStatusCount` places by their index; movement and the misc effects
    // follow in the two after them.
    icons[kStatusCount] = temp.movFlat != 0;
    icons[kStatusCount + 1] = hasMiscBuff;
    return icons;
}

}  // namespace

void HeroStatusManager::CalcCurrentStatus() {
    bs.attribute = CurrentHero().attributeNum;
    bs.isHero = true;
    if (attributeImage) attributeImage->sprite = SpriteDB::GetAttributeSprite(bs.attribute);
    if (auto* move = object().Get<HeroMoveManager>()) move->SetBukiImage();

    const auto* modifiers = object().Get<HeroModifierHub>();
    const TempStats temp = modifiers ? modifiers->GetTempStatSums() : TempStats{};
    // Has to come before the rest: the bars need the new maxima, and both intervals are derived
    // from the new speed.
    ComposeHeroStats(bs, AccessorySlotManager::EquippedIds(), temp);
    statusIconsChanged.Emit(IconsFor(temp, modifiers && modifiers->HasPetAuraMiscBuff()));
    HpInit();
    SpInit();

    bs.actionTime = CalcMaster::CalcActionTime(bs.stat(StatusType::SPD));
    magicInterval = CalcMaster::CalcMagicInterval(bs.stat(StatusType::SPD));
    const SoubiData* weapon = CurrentWeapon();
    // With no weapon a strike reaches one enemy and the range gets no addition.
    cachedAtkCount = weapon ? weapon->AtkCount : 1;
    cachedAtkHani = weapon ? weapon->AddHani : 0;
    if (debugPrintFinalStats) LogFinalStats();
}

void HeroStatusManager::LogFinalStats() const {
    using enum StatusType;
    LogInfo("[HeroStats] ATK={}, DEF={}, SPD={}, INT={}, MDEF={}, VIT={}, LUK={}, MOV={}, ActTime={}", bs.stat(ATK),
            bs.stat(DEF), bs.stat(SPD), bs.stat(INT), bs.stat(M_DEF), bs.stat(VIT), bs.stat(LUK), bs.mov,
            FormatText("{0:0.###}", bs.actionTime));
}

void HeroStatusManager::TakeNormalDamage(const BattleStatus& attacker) {
    if (!CanBeHurt()) return;
    DamageResult result = CalcMaster::CalcNormalDamage(bs, attacker);
    if (result.isDodged) {
        EffectCanvas::Instance->ShowMissText(damageTextPos->position());
        return;
    }
    // The reduction is made here and not in `TakeHit`, so slip damage arrives in full.
    result.damage = ReduceHeroDamage(result.damage);
    TakeHit(result);
}

// Cannot be dodged, but a fallen or invincible hero is spared as with a normal blow.
void HeroStatusManager::SlipDamage(int64_t damage) {
    if (!CanBeHurt()) return;
    LogInfo("スリップダメージ発生");
    TakeHit({.damage = damage, .damageCount = 1});
}

void HeroStatusManager::TakeHit(const DamageResult& result) {
    EffectCanvas& effects = *EffectCanvas::Instance;
    // This mode drops the sound, the number and the flash of a hit; the loss of HP and the death
    // below go on as usual.
    if (!HochiMode::isHochi) {
        Play(BattleSound::Hit);
        effects.ShowDamageText(damageTextPos->position(), result.damage, result.damageCount);
        effects.DamageEffect(*Hero::Instance->heroMoveManager->charaImage);
    }

    // Kept because `hpLost` reports the value on both sides of the hit, and `AddHp` overwrites it.
    const int64_t before = bs.hp();
    // Turns the total into a negative amount, saturating where a plain negation could overflow.
    AddHp(SaturatingSub(0, result.Total()));
    if (bs.hp() > 0) {
        hpLost.Emit(before, bs.hp(), bs.maxHP);
    } else {
        // Set before the effect starts, so that `CanBeHurt` already refuses any blow that comes
        // during the fall.
        Hero::Instance->isDead = true;
        effects.HeroDeathEffect();
    }
}

void HeroStatusManager::AddHp(int64_t amount) {
    bs.AddHP(amount);
    // A zero amount leaves the bar and the listeners alone.
    if (amount != 0) UpdateHpText();
}

void HeroStatusManager::AddSp(int amount) {
    bs.AddSP(amount);
    if (amount != 0) UpdateSpText();
}

void HeroStatusManager::HpInit() {
    bs.HeroHpInit();
    // Reported without asking whether HP changed, as the maximum may have changed instead.
    UpdateHpText();
}

void HeroStatusManager::SpInit() {
    bs.SpInit();
    UpdateSpText();
}

void HeroStatusManager::HpInitAndMax() {
    bs.HeroHpInit();
    bs.SetMaxHP();
    // Updated once, after the fill, so that listeners do not see the value in between.
    UpdateHpText();
}

void HeroStatusManager::SpInitAndMax() {
    bs.SpInit();
    bs.SetMaxSP();
    UpdateSpText();
}

void HeroStatusManager::HeelSpInit(int amount) {
    bs.SpInit();
    // Goes to `bs` directly and not through `AddSp`, so that the bar is updated just once, and
    // also when the amount is zero.
    bs.AddSP(amount);
    UpdateSpText();
}

void HeroStatusManager::UpdateHpText() {
    hpSlider->value = Share(bs.hp(), bs.maxHP);
    hpChanged.Emit(bs.hp(), bs.maxHP);
}

void HeroStatusManager::UpdateSpText() {
    spSlider->value = Share(bs.sp(), bs.maxSP);
    spChanged.Emit(bs.sp(), bs.maxSP);
}

}  // namespace vask
