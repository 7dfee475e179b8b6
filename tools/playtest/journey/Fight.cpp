#include "playtest/journey/Fight.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/drops/PickUp.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/magic/HomeMagicButton.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Travel.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr double kLowHealth = 0.35;
constexpr float kAimSeconds = 0.1f;
constexpr Vec2 kBesideHero{360, 600};

const HeroStatusManager& Fighter() {
    return *Hero::Instance->heroStatusManager;
}

Status CastIfReady(Driver& driver) {
    const MagicData* spell = ResourcesMaster::Get().magicTable.Find(CurrentHero().GetCurrentMagicNum(0));
    const auto isReady = [](const HomeMagicButton* button) { return button->IsSpEnable() && button->isMagicEnable(); };
    if (!spell || std::ranges::none_of(Stage::Get().FindAll<HomeMagicButton>(), isReady)) return {};
    if (!FindPressable("magic1")) return {};

    Status status = driver.Tap("magic1");
    if (spell->Soku == 1) return status;
    if (status) status = driver.Wait(kAimSeconds);
    return status && !IsFrozen() ? driver.Touch(kBesideHero) : status;
}

}  // namespace

bool IsInMelee() {
    return !Fighter().GetHitEnemyList().empty();
}

bool IsBadlyHurt() {
    return static_cast<double>(Fighter().bs.hp()) < kLowHealth * static_cast<double>(Fighter().bs.maxHP);
}

Status TradeBlows(Driver& driver) {
    const Status cast = CastIfReady(driver);
    return cast ? driver.Wait(0.2f) : cast;
}

const EnemyCreater* ChooseHuntingGround(int64_t safeLevel) {
    std::vector<EnemyCreater*> areas = Stage::Get().FindAll<EnemyCreater>();
    std::ranges::stable_sort(areas, std::greater{}, &EnemyCreater::enemyLevel);
    for (const EnemyCreater* area : areas) {
        if (area->enemyLevel <= safeLevel && (area->AliveCount() > 0 || !area->HasSpawnedInitialWave())) return area;
    }
    return areas.empty() ? nullptr : areas.back();
}

bool HasOutgrownMap(int64_t safeLevel) {
    return std::ranges::all_of(Stage::Get().FindAll<EnemyCreater>(),
                               [safeLevel](const EnemyCreater* area) { return area->enemyLevel <= safeLevel; });
}

Status Hunt(Driver& driver, const EnemyCreater& area) {
    std::vector<Vec2> places;
    for (const Ref<Enemy>& enemy : area.enemyList) {
        if (enemy) places.push_back(enemy->object().position());
    }
    if (places.empty()) return Advance(driver, area.object().position(), 2);
    return Advance(driver, std::ranges::min(places, {}, [](Vec2 place) { return Distance(place, HeroPosition()); }), 1);
}

}  // namespace vask
