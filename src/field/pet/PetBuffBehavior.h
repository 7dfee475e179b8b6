#pragma once

#include "engine/scene/Component.h"
#include "field/pet/IPetBehavior.h"

namespace vask {

/// The role of a pet that strengthens the hero. It attacks as any other: its buffs are part of the party's aura
/// (`PetAuraManager`), so it keeps nothing that a level-up could put out of date.
class PetBuffBehavior : public Component, public IPetBehavior {
public:
    bool OnActionTick(Pet& /*pet*/, PetStatusManager& /*sm*/) override { return false; }
};

}  // namespace vask
