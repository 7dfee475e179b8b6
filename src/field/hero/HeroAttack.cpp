/*
 * Charges the action bar while the hero has a present enemy in contact, and strikes when the
 * charge comes due. Enemies enter and leave two lists: `hitEnemyList` feeds the choice of target
 * and the strike, `magicHaniEnemyList` the search for the nearest one. `currentTarget` lasts from
 * frame to frame until it is deleted, reset or no longer present.
 */
#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/animation/Animator.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

// The half of `HeroStatusManager` that keeps track of the enemies and strikes them.

namespace vask {
namespace {

bool IsPresent(const Ref<Enemy>& enemy) {
    return enemy && enemy->object().isShown() && enemy->statusManger;
}

}  // namespace

void HeroStatusManager::OnUpdate() {
    // A freeze leaves the timer as it is, so a charge begun before it goes on afterwards.
    if (IsFrozen()) return;
    if (bs.hp() <= 0 || !ChooseTarget()) {
        // Unlike a monster, the hero needs a whole interval of unbroken contact.
        timer.Rest(*actionBar);
        timer = {};
    } else if (timer.Charge(*actionBar, bs.actionTime)) {
        Attack();
    }
}

bool HeroStatusManager::ChooseTarget() {
    if (IsPresent(currentTarget)) return true;
    const auto first = std::ranges::find_if(hitEnemyList, IsPresent);
    currentTarget = first != hitEnemyList.end() ? *first : nullptr;
    return static_cast<bool>(currentTarget);
}

void HeroStatusManager::Attack() {
    // The blows are dealt from a copy, because an erase from `hitEnemyList` during a blow would
    // invalidate a loop over it. The target comes first, then the latest arrivals: with a count of
    // 3, a list of A, B, C, D and the target A, the blows go to A, D and C.
    attackSnapshot.assign(1, currentTarget);
    for (const Ref<Enemy>& enemy : hitEnemyList | std::views::reverse) {
        if (std::ssize(attackSnapshot) >= cachedAtkCount) break;
        if (enemy != currentTarget && IsPresent(enemy)) attackSnapshot.push_back(enemy);
    }
    for (const Ref<Enemy>& enemy : attackSnapshot) {
        // Asked again, as an earlier blow may have changed who is still present.
        if (IsPresent(enemy)) enemy->statusManger->TakeNormalDamage(bs);
    }
    ++CurrentSlot().kiroku.totalAtkCount;
    atkAnim->SetTrigger("Atk");
}

void HeroStatusManager::AddHitEnemyList(Enemy& enemy) {
    hitEnemyList.emplace_back(enemy);
}

void HeroStatusManager::DeleteHitEnemyList(const Enemy& enemy) {
    // With the target cleared, the next frame chooses another from the list or, if none is
    // present, drops the charge.
    std::erase(hitEnemyList, &enemy);
    if (currentTarget == &enemy) currentTarget = nullptr;
}

void HeroStatusManager::HitReset() {
    for (const Ref<Enemy>& enemy : hitEnemyList) {
        // The enemies' own contact flags are cleared along with the list, so that the two agree.
        if (enemy) enemy->moveManager->isHited = false;
    }
    hitEnemyList.clear();
    currentTarget = nullptr;
}

void HeroStatusManager::AddMagicHaniEnemyList(Enemy& enemy) {
    if (std::ranges::none_of(magicHaniEnemyList, [&](const Ref<Enemy>& listed) { return listed == &enemy; })) {
        magicHaniEnemyList.emplace_back(enemy);
    }
}

void HeroStatusManager::DeleteMagicHaniEnemyList(const Enemy& enemy) {
    std::erase(magicHaniEnemyList, &enemy);
}

// Squared distances sort the same as real ones and spare the root. Null when no listed enemy is
// shown; on a tie the one listed first wins.
Enemy* HeroStatusManager::GetNearestEnemy(Vec2 position) const {
    Enemy* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Enemy>& enemy : magicHaniEnemyList) {
        if (!enemy) continue;
        const float distance = SquaredDistance(enemy->moveManager->position(), position);
        if (distance < best && enemy->object().isShown()) {
            best = distance;
            nearest = enemy.get();
        }
    }
    return nearest;
}

void HeroStatusManager::AllReset() {
    HitReset();
    magicHaniEnemyList.clear();
}

}  // namespace vask
