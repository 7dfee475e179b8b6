#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace vask {

/// Keeps the player's crystals, gold and arena coins on show. A layout binds only the labels that it wants.
class HaveMoneyUI final : public Component {
public:
    Ref<Label> totalCrystalText;
    Ref<Label> crystalText;  ///< The paid ones.
    Ref<Label> freeCrystalText;
    Ref<Label> goldText;
    Ref<Label> arenaCoinText;
    Ref<Label> maxGoldText;
    Ref<Label> maxArenaCoinText;

    FIELDS(totalCrystalText, crystalText, freeCrystalText, goldText, arenaCoinText, maxGoldText, maxArenaCoinText)

    void UpdateCrystal();
    void UpdateGold();
    void UpdateArenaCoin();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vask
