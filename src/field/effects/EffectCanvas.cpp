/*
 * Shows the visual effects of a fight: texts, sparks, flashes, camera shakes, deaths and slow
 * motion. Texts, hit sparks and creation flashes come from pools, while the attack and level-up
 * effects are single objects that are restarted. Slow motion changes the global time scale, so
 * each use must bring it back to 1, and the canvas does so itself when it is destroyed midway.
 * Death effects first end a running hit flash, because both tint the same picture.
 */
#include "field/effects/EffectCanvas.h"

#include "base/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Motions.h"
#include "field/effects/DamageTextObject.h"
#include "field/enemy/Enemy.h"
#include "field/hero/CameraRig.h"
#include "field/hero/Hero.h"
#include "model/Attribute.h"
#include "model/save/Current.h"
#include "shell/Pool.h"
#include "shell/Shell.h"
#include "shell/SlotInstance.h"

namespace vask {
namespace {

constexpr Color kDeathGrey = Color::FromRgb(0x646464);
constexpr float kGreyTime = 0.02f;
constexpr float kDeathFadeTime = 1.5f;

/// A pause, a spell of slow motion, and back to full speed. It has no target whose end could cut it short.
Sequence SlowMotion(float delay, float timeScale, float seconds) {
    // Only the two calls touch the clock; the caller decides whether the waits run in game time
    // or, with Unscaled, in real time.
    Sequence sequence;
    sequence.Wait(delay).Call([timeScale] { Clock::Get().timeScale = timeScale; });
    sequence.Wait(seconds).Call([] { Clock::Get().timeScale = 1; });
    return sequence;
}

void ShakeCamera(float seconds, float strength) {
    constexpr int kVibrato = 50;
    CameraRig::Shake(seconds, strength, kVibrato);
}

/// A flash left to run would turn a dying body white again, and one merely stopped would leave it red and swollen.
void EndHitFlash(SpriteRenderer& picture) {
    KillTweens(picture);
    picture.color = kWhite;
    picture.object().scale = {1, 1};
}

/// Starts the object's animation again, even if it is still playing.
void Replay(SceneObject& effect, Vec2 pos) {
    // Hiding first matters when the effect is still showing, since Show alone would then change
    // nothing.
    effect.Hide();
    effect.SetPosition(pos);
    effect.Show();
}

}  // namespace

void EffectCanvas::OnCreate() {
    BecomeSlotInstance(Instance, *this);
}

void EffectCanvas::OnDestroy() {
    // A slow motion cut off here would never reach its last step. Only the instance resets the
    // scale, so a surplus canvas cannot end a slow motion that is not its own.
    if (Instance.get() == this) Clock::Get().timeScale = 1;
}

DamageTextObject* EffectCanvas::TakeText(Vec2 pos) {
    // The pool may give nothing, in which case the callers skip the text.
    auto* text = damagePool->GetInstance<DamageTextObject>();
    if (text) text->object().SetPosition(pos);
    return text;
}

void EffectCanvas::ShowDamageText(Vec2 pos, int64_t amount, int damageCount) {
    if (DamageTextObject* text = TakeText(pos)) text->ShowNormal(amount, damageCount);
}

void EffectCanvas::ShowCriticalDamageText(Vec2 pos, int64_t amount, int damageCount) {
    if (DamageTextObject* text = TakeText(pos)) text->ShowCritical(amount, damageCount);
}

void EffectCanvas::ShowOverKillDamageText(Vec2 pos) {
    if (DamageTextObject* text = TakeText(pos)) text->ShowOverKill();
}

void EffectCanvas::ShowMissText(Vec2 pos) {
    if (DamageTextObject* text = TakeText(pos)) text->ShowDodge();
}

void EffectCanvas::ShowAtkEffect(Vec2 pos) {
    const int attribute = CurrentHero().attributeNum;
    // The attribute is checked before it serves as an index; any other number gives white.
    atkEffect->color = IsAttribute(attribute) ? ATTRIBUTE_COLOR_LIST[attribute] : kWhite;
    atkEffect->object().rotation = GameRandom::Get().Range(0.0f, 360.0f);
    Replay(atkEffect->object(), pos);
}

void EffectCanvas::ShowHitEffect(Vec2 pos) {
    if (SceneObject* spark = Instance->hitEffectPool->GetInstance()) spark->SetPosition(pos);
}

void EffectCanvas::ShowEnemyCreate(Vec2 pos, Vec2 size) {
    SceneObject* flash = enemyCreatePool->GetInstance();
    if (!flash) return;
    flash->SetPosition(pos);
    // Pooled flashes keep the size of their last use, so it is set each time.
    flash->scale = size;
}

void EffectCanvas::ShowBossCreate(Vec2 pos, Vec2 size) {
    // The slow motion starts 0.15 seconds later and lasts 0.2 real seconds, which at a speed of
    // 0.05 is only 0.01 seconds of game time.
    ShowEnemyCreate(pos, size);
    // The pause is timed in real seconds, since one frame at full speed is longer than it lasts in game time.
    CallAfter(0.15f, [this] { SlowMotion(0, 0.05f, 0.2f).Unscaled().Play(this); });
}

void EffectCanvas::LevelUpEffect() {
    Play(SystemSound::LevelUp);
    Replay(*levelUpEffect, Hero::Instance->object().position());
}

void EffectCanvas::ShakeCameraSmall(float dTime) {
    ShakeCamera(dTime, 0.5f);
}

void EffectCanvas::DamageEffect(SpriteRenderer& charaImage) {
    // Swells and reddens together, holds, then returns, in about 0.3 seconds. The picture is the
    // target, which lets EndHitFlash stop it by killing the picture's tweens.
    Sequence()
        .Then(TintTo(charaImage, kRed, 0.05f))
        .Join(ScaleTo(charaImage.object(), 1.05f, 0.1f))
        .Wait(0.1f)
        .Then(TintTo(charaImage, kWhite, 0.1f))
        .Join(ScaleTo(charaImage.object(), 1, 0.1f))
        .Play(&charaImage);
}

void EffectCanvas::EnemyDeathEffect(SpriteRenderer& charaImage, SceneObject& obj) {
    // Has to come before the new sequence, which tints the same picture.
    EndHitFlash(charaImage);
    Sequence()
        .Then(TintTo(charaImage, kDeathGrey, kGreyTime))
        .Then(TintTo(charaImage, kClear, kDeathFadeTime))
        .Call([&obj] { Destroy(obj); })
        .Play(&obj);
}

void EffectCanvas::BossDeathEffect(Enemy& bossEnemy, SceneObject& obj) {
    constexpr float kDelay = 0.2f;
    constexpr float kSlowTime = 0.1f;
    ShakeCameraSmall(0.3f);
    // The position is passed by value, so the explosions do not depend on the boss object staying
    // alive.
    StartRoutine(Explode(obj.position()));
    // Starts at 0.2 + 0.02 = 0.22 seconds, just as the picture below has turned grey, and ends at
    // 0.32, when its fade begins. Both run unscaled; in game time the slow motion would stretch
    // them and they would drift apart.
    SlowMotion(kDelay + kGreyTime, 0.25f, kSlowTime).Unscaled().Play(this);

    SpriteRenderer& picture = *bossEnemy.enemyImage;
    EndHitFlash(picture);
    Sequence()
        .Wait(kDelay)
        .Then(TintTo(picture, kDeathGrey, kGreyTime))
        .Wait(kSlowTime)
        .Then(TintTo(picture, kClear, kDeathFadeTime))
        .Call([&obj] { Destroy(obj); })
        .Unscaled()
        .Play(&obj);
}

Routine EffectCanvas::Explode(Vec2 centre) {
    constexpr int kExplosions = 3;
    constexpr int kReach = 4;
    constexpr float kGap = 0.02f;
    const auto scatter = [] { return static_cast<float>(GameRandom::Get().Range(-kReach, kReach)); };
    for (int i = 0; i < kExplosions; ++i) {
        // The offsets are whole units in both directions, drawn anew for each of the three
        // explosions.
        InstantiateObject(bossDeathEffect, *bossDeathEffectParent, centre + Vec2{scatter(), scatter()});
        co_await Seconds(kGap);
    }
}

void EffectCanvas::HeroDeathEffect() {
    Hub().noneControllPanel->Show();
    ShakeCamera(1, 1);
    Play(LongSound::Death);
    // This one runs in game time: 0.15 seconds at a speed of 0.18 last about 0.83 real seconds.
    // HeroDead comes after the step that restores full speed.
    SlowMotion(0.2f, 0.18f, 0.15f).Call([] { Hero::Instance->HeroDead(); }).Play(this);
}

}  // namespace vask
