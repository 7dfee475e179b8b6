/*
 * Decides whom the hero fights, where he walks for it and when he is too hurt to go on. A walk
 * towards prey or a boss breaks off once FindOpponent sees something within reach, and TradeBlows
 * then fights it in short rounds. The list of monsters given up on ties these together: Hunt and
 * FindOpponent both skip its entries until Forget empties it.
 */
#include "playtest/journey/Fight.h"

#include <cmath>

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/drops/PickUp.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "hud/magic/HomeMagicButton.h"
#include "hud/pet/HomePetButton.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Outfit.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr double kLowHealth = 0.35;
constexpr float kAimSeconds = 0.1f;
constexpr float kRoundSeconds = 0.2f;
constexpr float kPatienceSeconds = 20;
constexpr float kBossPatienceSeconds = 90;
/// How far the hero goes out of his way for a monster one level higher.
constexpr float kDetourPerLevel = 6;
constexpr float kDetourForMaterial = 60;
constexpr Vec2 kBesideHero{360, 600};

const HeroStatusManager& Fighter() {
    return *Hero::Instance->heroStatusManager;
}

Status CastIfReady(Driver& driver) {
    const MagicData* spell = ResourcesMaster::Get().magicTable.Find(CurrentHero().GetCurrentMagicNum(0));
    const HomeMagicButton& button = *Header().homeMagicButtonParent->magicButtons[0];
    if (!spell || !button.IsSpEnable() || !button.isMagicEnable() || !FindPressable("magic1")) return {};

    Status status = driver.Tap("magic1");
    // Such a spell is done with one tap. The others need a second touch on the field, which is
    // left out if the game has frozen meanwhile.
    if (spell->Soku == 1) return status;
    if (status) status = driver.Wait(kAimSeconds);
    return status && !IsFrozen() ? driver.Touch(kBesideHero) : status;
}

/// Whether the species drops something of which the weapon's next upgrade is short.
bool FeedsWeapon(int species) {
    const std::vector<int> drops = ResourcesMaster::Get().enemyTable.All[species].GetDropArray();
    // Only the first drop is looked at, and holding a single one is enough to end the interest.
    return !drops.empty() && IsWantedForWeapon(drops[0]) && count(Material{drops[0]}) == 0;
}

/// The easiest first.
std::vector<EnemyCreater*> OrdinaryAreas() {
    std::vector<EnemyCreater*> areas = Stage::Get().scene().GetAllBelow<EnemyCreater>();
    std::erase_if(areas, [](const EnemyCreater* area) {
        return area->isTrapCreater || !area->object().isShown() || dynamic_cast<const BossEnemyCreater*>(area);
    });
    // Hunt relies on this order twice: it takes the front as the easiest area, and stops at the
    // first that is too hard.
    std::ranges::stable_sort(areas, {}, &EnemyCreater::enemyLevel);
    return areas;
}

}  // namespace

bool IsBadlyHurt() {
    return static_cast<double>(Fighter().bs.hp()) < kLowHealth * static_cast<double>(Fighter().bs.maxHP);
}

bool HasPetDown() {
    return std::ranges::any_of(Header().homePetButtonParent->homePetButtonList, [](const Ref<HomePetButton>& button) {
        return button->hasPet() && button->deadImage->isActive();
    });
}

bool HasOutgrownMap(int64_t safeLevel) {
    const std::vector<EnemyCreater*> areas = OrdinaryAreas();
    // A map without ordinary areas counts as outgrown too, and Hunt would fail there.
    return std::ranges::none_of(areas, [safeLevel](const EnemyCreater* area) {
        return area->enemyLevel > safeLevel || std::ranges::any_of(area->enemyNumberList, FeedsWeapon);
    });
}

const BossEnemyCreater* FindBossArea(int rank) {
    for (const BossEnemyCreater* area : Stage::Get().scene().GetAllBelow<BossEnemyCreater>()) {
        if (ResourcesMaster::Get().enemyTable.All[area->GetBossNumber()].Rank == rank) return area;
    }
    return nullptr;
}

Enemy* Hunter::FindOpponent() const {
    Enemy* found = nullptr;
    for (const auto& inReach : Fighter().GetHitEnemyList()) {
        Enemy* enemy = inReach.get();
        if (enemy && !hasGivenUpOn(*enemy) && (!found || enemy->isBoss)) found = enemy;
    }
    return found;
}

Status Hunter::TradeBlows(Enemy& opponent) {
    if (opponent_.get() != &opponent) secondsOnOpponent_ = 0;
    opponent_ = opponent;
    secondsOnOpponent_ += kRoundSeconds;
    // Patience runs out after about 100 rounds of 0.2 seconds, or 450 for a boss. The time spent
    // on casting is not counted, and this last round is still fought.
    if (secondsOnOpponent_ > (opponent.isBoss ? kBossPatienceSeconds : kPatienceSeconds)) givenUp_.push_back(opponent_);
    const Status cast = CastIfReady(driver_);
    return cast ? driver_.Wait(kRoundSeconds) : cast;
}

bool Hunter::hasGivenUpOn(const Enemy& enemy) const {
    // This goes by the very monster, so others of its species are still hunted.
    return std::ranges::count(givenUp_, &enemy, &Ref<Enemy>::get) > 0;
}

Status Hunter::Hunt(int64_t safeLevel) {
    const std::vector<EnemyCreater*> areas = OrdinaryAreas();
    if (areas.empty()) return Fail("there is nothing to hunt");
    Ref<Enemy> prey;
    float leastCost = INFINITY;
    for (const EnemyCreater* area : areas) {
        // The easiest area stays open even when it is above the safe level. With areas of level 4,
        // 7 and 9, a safe level of 7 allows the first two, and a safe level of 2 only the first.
        if (area->enemyLevel > std::max(safeLevel, areas.front()->enemyLevel)) break;
        for (const Ref<Enemy>& enemy : area->enemyList) {
            if (!enemy || hasGivenUpOn(*enemy)) continue;
            // Costs may be negative, and the lowest wins. A level 5 monster 10 away costs 10 - 30
            // = -20 and loses to a level 8 one 25 away, at 25 - 48 = -23. A wanted material takes
            // off 60 more.
            const float cost = Distance(enemy->object().position(), HeroPosition()) -
                               kDetourPerLevel * static_cast<float>(area->enemyLevel) -
                               (FeedsWeapon(enemy->saveNumber) ? kDetourForMaterial : 0);
            if (cost < leastCost) std::tie(prey, leastCost) = std::pair(enemy, cost);
        }
    }
    if (!prey) {
        const Status walked = Advance(areas.front()->object().position(), 3);
        return walked ? driver_.Wait(1) : walked;
    }
    const Status walked = Advance(prey->object().position(), 1);
    if (!walked) givenUp_.push_back(prey);
    return walked;
}

Status Hunter::Challenge(const BossEnemyCreater& area) {
    const Ref<Enemy> boss = area.AliveCount() > 0 ? area.enemyList.front() : Ref<Enemy>();
    // When the boss is dead or no path leads to it, the hero heads for the area itself instead.
    const bool isInReach = boss && FindHeroPath(boss->object().position(), 1);
    return Advance(isInReach ? boss->object().position() : area.object().position(), 1);
}

Status Hunter::Advance(Vec2 goal, float reach) {
    // Monsters given up on do not stop the walk, because FindOpponent leaves them out; otherwise
    // the hero could not get away from one.
    return WalkTo(driver_, goal, reach, [this] { return Hero::Instance->isDead || IsBadlyHurt() || FindOpponent(); });
}

}  // namespace vask
