/*
 * Stores HP as a share, so a pet whose maximum changes comes back equally hurt.
 */
#include "field/pet/PetLifeStateStore.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "engine/scene/SceneObject.h"

namespace vask {

int64_t PetLifeStateStore::State::HpOutOf(int64_t maxHp) const {
    if (isDead) return 0;
    if (hpRate01 >= 1) return maxHp;  // Single precision would take a little off a large maximum.
    // The lower bound keeps a living pet alive: a share of 0.001 of 500 would be half a point, and
    // becomes 1. `maxHp` must be at least 1 for this clamp.
    return std::clamp<int64_t>(ToInt64(hpRate01 * static_cast<float>(maxHp)), 1, maxHp);
}

void PetLifeStateStore::OnCreate() {
    // A second store removes its own object, so the first keeps its entries.
    if (Instance) {
        Destroy(object());
    } else {
        Instance = this;
    }
}

PetLifeStateStore::State PetLifeStateStore::GetOrDefault(int petNum) const {
    const auto found = map_.find(petNum);
    return found == map_.end() ? State{} : found->second;
}

void PetLifeStateStore::SetHp(int petNum, int64_t hp, int64_t maxHp) {
    State& state = map_[petNum];
    // A maximum below 1 gives a share of 0 instead of a division by zero.
    state.hpRate01 = maxHp < 1 ? 0 : std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
    if (hp <= 0) state.isDead = true;
}

void PetLifeStateStore::HealToFull(int petNum) {
    if (!GetOrDefault(petNum).isDead) ReviveToFull(petNum);
}

}  // namespace vask
