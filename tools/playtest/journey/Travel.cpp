#include "playtest/journey/Travel.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "field/drops/PickUp.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Fight.h"
#include "playtest/walk/Walker.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/MapExit.h"
#include "world/gimmicks/HeelZone.h"

namespace vask {
namespace {

constexpr float kGuardedDistance = 9;
constexpr float kChestReach = 1;
constexpr float kStepOffSpring = 3;

float DistanceFromHero(const Component* thing) {
    return Distance(HeroPosition(), thing->object().position());
}

template <class T>
std::vector<T*> NearestFirst() {
    std::vector<T*> things = Stage::Get().FindAll<T>();
    std::erase_if(things, [](const T* thing) { return !thing->object().isShown(); });
    std::ranges::stable_sort(things, {}, DistanceFromHero);
    return things;
}

bool IsGuarded(Vec2 place, int64_t safeLevel) {
    return std::ranges::any_of(Stage::Get().FindAll<EnemyCreater>(), [&](const EnemyCreater* area) {
        return area->enemyLevel > safeLevel && Distance(place, area->object().position()) < kGuardedDistance;
    });
}

}  // namespace

Status Advance(Driver& driver, Vec2 goal, float reach) {
    return WalkTo(driver, goal, reach, [] { return Hero::Instance->isDead || IsInMelee(); });
}

// A region's maps are named in the order in which they are met, and "Home" sorts before them all.
const DirectedExit* FindExitOnward(std::string_view region) {
    for (const DirectedExit* exit : NearestFirst<DirectedExit>()) {
        if (exit->nextSceneName.starts_with(region) && exit->nextSceneName > ActiveSceneName()) return exit;
    }
    return nullptr;
}

const DirectedExit* FindExitHomeward() {
    if (ActiveSceneName() == "Home") return nullptr;
    for (const DirectedExit* exit : NearestFirst<DirectedExit>()) {
        if (exit->nextSceneName < ActiveSceneName()) return exit;
    }
    return nullptr;
}

Status TakeExit(Driver& driver, const DirectedExit& exit) {
    return Advance(driver, exit.object().position());
}

const TreasureBox* FindChest(int64_t safeLevel) {
    for (const TreasureBox* chest : NearestFirst<TreasureBox>()) {
        if (chest->isNoneLimited || std::ranges::count(CurrentSlot().tresureList, chest->SaveKey()) > 0) continue;
        const Vec2 place = chest->object().position();
        if (!IsGuarded(place, safeLevel) && FindHeroPath(place, kChestReach)) return chest;
    }
    return nullptr;
}

Status VisitSpring(Driver& driver) {
    const std::vector<HeelZone*> springs = NearestFirst<HeelZone>();
    if (springs.empty()) return Fail("\"{}\" has no spring", ActiveSceneName());
    // It only heals one who steps into it.
    if (DistanceFromHero(springs.front()) < kStepOffSpring) {
        if (Status left = driver.Stick({0, 1}, 1); !left) return left;
    }
    return WalkTo(driver, springs.front()->object().position(), 0.5f, [] { return Hero::Instance->isDead; });
}

}  // namespace vask
