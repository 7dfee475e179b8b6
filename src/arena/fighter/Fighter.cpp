/*
 * Gives a monster its looks, its walk and its blows, leaving targets and death to the derived
 * class. Dress comes first, because it sets the species record and the sprite that the other
 * methods read. Engage then drives each frame: it walks, charges and strikes through the foe's
 * TakeNormalDamage or a bullet. A derived class answers a hit with SufferAttack, which changes the
 * status it is given and redraws the gauge.
 */
#include "arena/fighter/Fighter.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/render/Shadow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/text/WorldLabel.h"
#include "field/FieldResources.h"
#include "field/effects/EffectCanvas.h"
#include "field/shots/Bullet.h"
#include "model/ResourcesMaster.h"
#include "model/combat/CalcMaster.h"
#include "model/combat/MoveTuning.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

constexpr float kHitHeight = 0.6f;         ///< Of the body's height.
constexpr Vec2 kPatchShare{1.15f, 0.45f};  ///< Of the body's width.
constexpr float kRootedSpeed = 3;
constexpr float kPatchOpacity = 0.6f;

}  // namespace

void Fighter::Dress(int species, int64_t level, int attribute, Color teamColor) {
    saveNumber = species;
    enemyCharacter = &ResourcesMaster::Get().enemyTable.All[static_cast<size_t>(species)];
    body->sprite = enemyCharacter->CharacterSprite();
    attributeIcon->sprite = SpriteDB::GetAttributeSprite(attribute);
    nameText->SetText(fmt::format("{} Lv.{}", enemyCharacter->enemyName(), level));
    nameText->color = teamColor;
    hpSlider->color = teamColor;

    // Needs the sprite set above. A body 2 wide and 3 high puts the hits 1.8 above the body's own
    // position and makes the patch 2.3 by 0.9.
    const Vec2 size = BodySize();
    // Adds to the height instead of setting it, so a second Dress on the same object would lift
    // the name again.
    nameCanvas->localPosition.y += size.y;
    damagePos->SetPosition(body->object().position() + Vec2{0, kHitHeight * size.y});
    Shadow& patch = *object().Get<Shadow>();
    patch.size = kPatchShare * size.x;
    patch.color = teamColor.WithAlpha(kPatchOpacity);

    // The walker takes its team here, so teamId must be set before Dress is called.
    walker_.Init(object(), *body, Walker::kFirstTeam + teamId);
    StartRoutine(Animate());
}

Routine Fighter::Animate() {
    while (true) {
        // Waiting at the top of the loop hands control back each frame; without it the loop would
        // never yield.
        co_await NextFrame();
        walker_.Animate();
    }
}

Vec2 Fighter::BodySize() const {
    return body->sprite.size() / kPixelsPerUnit;
}

float Fighter::WalkingSpeed() const {
    const float speed = MoveTuning::WalkSpeed(enemyCharacter->Mov);
    // A species with no speed of its own still has to reach its foe, or it could never strike.
    return speed == 0 ? kRootedSpeed : speed;
}

void Fighter::Engage(Fighter& foe, const BattleStatus& own, float speed, float stopDist) {
    const Vec2 aim = foe.position();
    // The order matters: while Chase returns false, Charge is not called, so the action bar does
    // not fill on the way.
    if (!walker_.Chase(aim, speed, stopDist) || !atkTimer_.Charge(*actionBar, own.actionTime)) return;

    walker_.Lunge(aim);
    if (!enemyCharacter->IsShooter()) {
        foe.TakeNormalDamage(own);
    } else if (Bullet* bullet = FieldResources::GetBullet(enemyCharacter->Attribute)) {
        // If there is no bullet for the attribute, the lunge is spent without a hit.
        bullet->ArenaInit(own, foe, position(), aim);
    }
}

void Fighter::SufferAttack(BattleStatus& own, const BattleStatus& attacker, BattleSound sound) {
    EffectCanvas& effects = *EffectCanvas::Instance;
    const Vec2 at = damagePos->position();
    const DamageResult result = CalcMaster::CalcNormalDamage(own, attacker);
    // A dodge ends here, with no hit sound and no HP lost.
    if (result.isDodged) return effects.ShowMissText(at);

    Play(sound);
    effects.DamageEffect(*body);
    effects.ShowAtkEffect(at);
    effects.ShowDamageText(at, result.damage, result.damageCount);
    own.AddHP(-result.Total());
    ShowHp(own);
}

void Fighter::ShowHp(const BattleStatus& own) {
    // Cast before dividing, as whole numbers would give 0 for 30 of 120 instead of 0.25. A maximum
    // of zero shows an empty gauge.
    hpSlider->value = own.maxHP > 0 ? static_cast<float>(own.hp()) / static_cast<float>(own.maxHP) : 0;
}

void Fighter::DisableCanvas() {
    nameCanvas->Hide();
    statusCanvas->Hide();
}

}  // namespace vask
