#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "field/pet/IPetBehavior.h"

namespace vask {

/// The role of a pet that strengthens the hero. It attacks as any other, since its buffs reach the hero through the
/// party's aura (`PetAuraManager`).
class PetBuffBehavior : public Component, public IPetBehavior {
public:
    bool OnActionTick(Pet& /*pet*/, PetStatusManager& /*sm*/) override { return false; }

    /// These note what the pet has unlocked by now, and change nothing in the battle.
    void RebuildUnlockedParamsString();
    void ReapplyAfterLevelUp() { RebuildUnlockedParamsString(); }

    const std::string& unlockedParamsCache() const { return unlockedParamsCache_; }

private:
    void OnStart() override { RebuildUnlockedParamsString(); }

    std::string unlockedParamsCache_;
};

}  // namespace vask
