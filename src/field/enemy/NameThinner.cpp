/*
 * Decides five times a second which enemy names are shown. GatherClaims ranks the enemies in sight
 * from the hero's list, and GrantClaims walks that ranking, switching on each name that overlaps
 * none granted before it. The order of the two matters, since the sort is what gives the better
 * claim the space.
 */
#include "field/enemy/NameThinner.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"

namespace vask {
namespace {

constexpr float kPeriod = 0.2f;
constexpr float kOutOfSight = 40;     ///< From the hero, even with the camera held back by the map's edge.
constexpr float kShownHeadStart = 3;  ///< Keeps two neighbours from taking turns.

}  // namespace

void NameThinner::JoinScene() {
    SceneObject& scene = Stage::Get().scene();
    if (!scene.Get<NameThinner>()) scene.Add<NameThinner>();
}

// Ends for good once the hero is gone; OnStart is what starts it.
Routine NameThinner::ThinNowAndThen() {
    while (Hero::Instance) {
        GatherClaims();
        GrantClaims();
        co_await Seconds(kPeriod);
    }
}

void NameThinner::GatherClaims() {
    claims_.clear();
    const Vec2 hero = Hero::Instance->object().position();
    for (const Ref<Enemy>& enemy : Hero::Instance->heroStatusManager->GetMagicHaniEnemyList()) {
        if (!enemy) continue;
        float remoteness = Distance(hero, enemy->moveManager->position());
        if (remoteness > kOutOfSight) continue;
        // Takes off 80, so a boss 40 away gets -40 and still beats a common enemy at the hero's
        // feet, whose lowest is -3.
        if (enemy->isBoss || enemy->isRareEnemy) remoteness -= 2 * kOutOfSight;
        // A shown name 12 away counts as 9 and holds its place against a hidden one at 10.
        if (enemy->enemyNameText->isEnabled()) remoteness -= kShownHeadStart;
        claims_.push_back({enemy->enemyNameText.get(), remoteness});
    }
    std::ranges::sort(claims_, {}, &Claim::remoteness);
}

void NameThinner::GrantClaims() {
    taken_.clear();
    for (const Claim& claim : claims_) {
        const Rect area = claim.label->Bounds();
        const bool isFree = std::ranges::none_of(taken_, [&](const Rect& other) { return other.Overlaps(area); });
        claim.label->SetEnabled(isFree);
        if (isFree) taken_.push_back(area);
    }
}

}  // namespace vask
