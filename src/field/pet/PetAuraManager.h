#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vask {

/// On the hero: turns the skills that the pets of the current preset have unlocked into temporary modifiers.
/// A pet counts whether it is out, recalled or dead.
class PetAuraManager : public Component {
public:
    static constexpr std::string_view SOURCE_GROUP_KEY = "PET_AURA";

    static inline Ref<PetAuraManager> Instance;

    /// Replaces the last aura with the party's present one, and works the hero's stats out again.
    void RebuildAll();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace vask
