/*
 * Holds rules for the hero's weapon, his walking and the gold a death costs. The move item's bonus
 * lives in two slot fields: `addItemMoveSpeed` is above zero while it is on, and `moveItemLimit`
 * is the way walked under it. `StartSpeedBonus` sets both, and `CountWalkedDistance` clears both
 * once the way is used up.
 */
#include "model/hero/HeroRules.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/item/ItemRules.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kWeaponKind = 0;
constexpr int KISO_MOV = 5;
constexpr int kTopSpeed = 25;
constexpr float kShortestJump = 3;
constexpr float kDeathGoldShare = 0.1f;

}  // namespace

const SoubiData* CurrentWeapon() {
    return ResourcesMaster::Get().soubiTable.Find(CurrentHero().GetCurrentSoubi(kWeaponKind));
}

float WalkingSpeed(int mov, float itemBonus) {
    // Only the first 20 points of `mov` count, for a top of 25; the item's bonus comes on top of
    // that.
    return static_cast<float>(KISO_MOV + std::min(mov, kTopSpeed - KISO_MOV)) + itemBonus;
}

bool CountWalkedDistance(SaveSlot& slot, float distance) {
    // Leaving here keeps a jump out of the hero's lifetime distance and out of the bonus alike.
    if (distance >= kShortestJump) return false;

    HeroSaveData& hero = slot.heroSaveData;
    hero.totalMoveDistance += distance;
    if (hero.totalMoveDistance >= HeroSaveData::kDistanceUnit) {
        ++hero.moveDistanceCount;
        hero.totalMoveDistance = 0;
    }

    if (slot.addItemMoveSpeed <= 0) return false;
    slot.moveItemLimit += distance;
    if (slot.moveItemLimit <= ItemPower::kMoveDistance) return false;
    slot.moveItemLimit = slot.addItemMoveSpeed = 0;
    return true;
}

bool StartSpeedBonus(SaveSlot& slot) {
    if (slot.addItemMoveSpeed > 0) return false;
    slot.addItemMoveSpeed = ItemPower::kMoveBonus;
    slot.moveItemLimit = 0;
    return true;
}

int64_t SpeedBonusWayLeft(const SaveSlot& slot) {
    return ToInt64(ItemPower::kMoveDistance - slot.moveItemLimit);
}

int64_t GoldLostByDeath(int64_t gold) {
    return ToInt64(static_cast<float>(gold) * kDeathGoldShare);
}

}  // namespace vask
