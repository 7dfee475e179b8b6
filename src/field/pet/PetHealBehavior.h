#pragma once

#include "engine/scene/Component.h"
#include "field/pet/IPetBehavior.h"

namespace vask {

/// The role of a pet that heals the hero at each of its actions.
class PetHealBehavior : public Component, public IPetBehavior {
public:
    int healFlat = 10;
    float healRateMaxHP = 0;  ///< A share of the hero's maximum HP, on top.
    bool replaceAttack = true;

    FIELDS(healFlat, healRateMaxHP, replaceAttack)

    bool OnActionTick(Pet& pet, PetStatusManager& sm) override;
};

}  // namespace vask
