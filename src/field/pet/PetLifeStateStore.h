#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Component.h"

namespace vask {

/// Remembers how hurt each species of pet is, through recalls and changes of map. Nothing of it is saved.
class PetLifeStateStore : public Component {
public:
    struct State {
        bool isDead = false;
        float hpRate01 = 1;  ///< HP as a share of the maximum.

        /// The HP that this comes to. Only the dead have none.
        int64_t HpOutOf(int64_t maxHp) const;
    };

    static inline Ref<PetLifeStateStore> Instance;

    State GetOrDefault(int petNum) const;

    /// No HP left also marks it dead; some HP does not revive it.
    void SetHp(int petNum, int64_t hp, int64_t maxHp);
    void SetDead(int petNum, bool dead) { map_[petNum].isDead = dead; }

    /// A dead pet stays dead.
    void HealToFull(int petNum);
    void ReviveToFull(int petNum) { map_.erase(petNum); }

    /// A pet without an entry is alive and well, so these two come to the same.
    void ResetAllToFull() { ClearAll(); }
    void ClearAll() { map_.clear(); }

private:
    void OnCreate() override;

    std::map<int, State> map_;
};

}  // namespace vask
