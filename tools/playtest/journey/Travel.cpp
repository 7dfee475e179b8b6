/*
 * Finds the way around the world for the scripted player and walks it. The searches look only at
 * the current scene, sort what they find by straight distance from the hero and return the first
 * that fits. The travelling functions build on them and hand the walking to WalkTo, mostly through
 * RunTo, which can break off early. Map names carry the order of the road, so comparing them as
 * text tells onward from homeward.
 */
#include "playtest/journey/Travel.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "field/drops/PickUp.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Fight.h"
#include "playtest/journey/Menus.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/SceneChangeZone.h"
#include "world/gimmicks/HeelZone.h"

namespace vask {
namespace {

constexpr float kGuardedDistance = 9;
constexpr float kStepOffSpring = 3;

float DistanceFromHero(const Component* thing) {
    return Distance(HeroPosition(), thing->object().position());
}

template <class T>
std::vector<T*> NearestFirst() {
    std::vector<T*> things = Stage::Get().scene().GetAllBelow<T>();
    std::erase_if(things, [](const T* thing) { return !thing->object().isShown(); });
    std::ranges::stable_sort(things, {}, DistanceFromHero);
    return things;
}

// Hidden areas count as well, unlike in the searches by distance. With a safe level of 5, an area
// of level 6 that is 8 away guards the place; one of level 5, or one exactly 9 away, does not.
bool IsGuarded(Vec2 place, int64_t safeLevel) {
    return std::ranges::any_of(Stage::Get().scene().GetAllBelow<EnemyCreater>(), [&](const EnemyCreater* area) {
        return area->enemyLevel > safeLevel && Distance(place, area->object().position()) < kGuardedDistance;
    });
}

// The road's maps are named in the order in which they are met, and "Home" sorts before them all.
const DirectedExit* FindExitHomeward() {
    for (const DirectedExit* exit : NearestFirst<SceneChangeZone>()) {
        const std::string& next = exit->nextSceneName;
        if (next == "Home" || (RegionOf(next) > 0 && next < ActiveSceneName())) return exit;
    }
    return nullptr;
}

}  // namespace

// The region is the digit after the prefix: "Map031" gives 3, while "Map031EX" gives 0.
int RegionOf(std::string_view scene) {
    constexpr std::string_view kPrefix = "Map0";
    return scene.starts_with(kPrefix) && !scene.ends_with("EX") ? scene[kPrefix.size()] - '0' : 0;
}

const DirectedExit* FindExitOnward(int region) {
    for (const DirectedExit* exit : NearestFirst<SceneChangeZone>()) {
        const int next = RegionOf(exit->nextSceneName);
        // Exits to scenes outside the regions give 0 and are skipped, so a side door is not taken
        // for the road.
        if (next > 0 && next <= region && exit->nextSceneName > ActiveSceneName()) return exit;
    }
    return nullptr;
}

// It also opens once as it wakes, whatever the rank.
bool IsPortalOpen() {
    return CurrentHero().storyRank >= (CurrentHero().isPortalEnable ? 2 : 1);
}

Status TakePortal(Driver& driver) {
    std::string furthest;
    for (const MapNameData& map : ResourcesMaster::Get().mapNameTable.All) {
        // The last match wins, so the order of the table decides which map is the furthest.
        if (RegionOf(map.ID) > 0 && map.Category == 1 && map.Rank <= CurrentHero().storyRank) furthest = map.ID;
    }
    Status status = WalkTo(driver, "portal");
    // If the walk succeeds but no screen has opened, this only pushes the stick for a second and
    // returns, without having travelled.
    if (!status || !IsFrozen()) return status ? driver.Stick({0, -1}, 1) : status;
    status = TapInTurn(driver, {furthest});
    return status ? driver.WaitForScene(furthest) : status;
}

Status HeadHome(Driver& driver) {
    if (CountInBag(UseItemName::Home) > 0) return UseFromBag(driver, UseItemName::Home);
    const DirectedExit* exit = FindExitHomeward();
    return exit ? RunTo(driver, exit->object().position()) : Fail("there is no way home");
}

Status RunTo(Driver& driver, Vec2 goal) {
    // A badly hurt hero without a tonic runs on, since stopping would gain nothing.
    return WalkTo(driver, goal, 0.5f,
                  [] { return Hero::Instance->isDead || (IsBadlyHurt() && CountInBag(UseItemName::HeelHP) > 0); });
}

const TreasureBox* FindChest(int64_t safeLevel) {
    for (const TreasureBox* chest : NearestFirst<TreasureBox>()) {
        if (chest->isNoneLimited || std::ranges::count(CurrentSlot().tresureList, chest->SaveKey()) > 0) continue;
        const Vec2 place = chest->object().position();
        // The path search comes last, so it is run only for chests that pass the other tests.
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
    return RunTo(driver, springs.front()->object().position());
}

}  // namespace vask
