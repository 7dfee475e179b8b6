/*
 * Brings a monster into the arena, lets it take hits and removes it at death. Init sets up its
 * status and looks before its AI, which reads both. A fatal hit leads through Die to the spawner,
 * whose list decides the match.
 */
#include "arena/fight/ArenaEnemy.h"

#include "arena/fight/ArenaEnemyAI.h"
#include "arena/fight/ArenaSpawner.h"
#include "base/math/Random.h"
#include "field/effects/EffectCanvas.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr float kArrivalScale = 0.3f;
constexpr float kPaleness = 0.45f;  ///< A pure blue name is lost in its dark outline.

}  // namespace

void ArenaEnemy::Init(ArenaSpawner& parent, int saveNum, int64_t lv, int team) {
    parentSpawner = parent;
    level = lv;
    teamId = team;
    const EnemyCharacter& species = ResourcesMaster::Get().enemyTable.All[static_cast<size_t>(saveNum)];
    abs = species.MakeEnemyStatus(level);
    // Dress picks the walker's team from teamId, so that is set above. The effect below needs the
    // sprite set here for BodySize.
    Dress(saveNum, level, species.Attribute, Lerp(ArenaTeamColor(team), kWhite, kPaleness));
    EffectCanvas::Instance->ShowEnemyCreate(damagePos->position(), BodySize() * kArrivalScale);
    ai = object().Get<ArenaEnemyAI>();
    ai->Init(*this);
}

void ArenaEnemy::TakeNormalDamage(const BattleStatus& attacker) {
    // Keeps a late hit from running Die twice.
    if (isDead_) return;
    SufferAttack(abs, attacker, GameRandom::Get().Chance(0.5) ? BattleSound::Hit : BattleSound::HeavyHit);
    if (abs.hp() <= 0) Die();
}

void ArenaEnemy::Die() {
    isDead_ = true;
    DisableCanvas();
    parentSpawner->NotifyDeath(*this);
    if (CurrentSlot().isEffect) {
        EffectCanvas::Instance->EnemyDeathEffect(*body, object());
    } else {
        Destroy(object());
    }
}

}  // namespace vask
