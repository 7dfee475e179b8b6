/*
 * Adds the header, its buttons and the boost components to the registry, each under the exact name
 * of its class. A type and its string must be kept in step by hand, since nothing here ties one to
 * the other.
 */
#include "hud/HudComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "hud/HeaderClock.h"
#include "hud/HeaderPanel.h"
#include "hud/SozaiDropButton.h"
#include "hud/boost/BoostIcon.h"
#include "hud/boost/BoostManager.h"

namespace vask {

void RegisterHudComponents(ComponentRegistry& registry) {
    registry.Add<BoostIcon>("BoostIcon");
    registry.Add<BoostManager>("BoostManager");
    registry.Add<Booster_All>("Booster_All");
    registry.Add<Booster_CoolTime>("Booster_CoolTime");
    registry.Add<Booster_Exp>("Booster_Exp");
    registry.Add<Booster_Gold>("Booster_Gold");
    registry.Add<Booster_Hp>("Booster_Hp");
    registry.Add<Booster_Pet>("Booster_Pet");
    registry.Add<HeaderClock>("HeaderClock");
    registry.Add<HeaderPanel>("HeaderPanel");
    // The magic, pet and shortcut types reach this list through the includes of `HeaderPanel.h`.
    registry.Add<HomeMagicButton>("HomeMagicButton");
    registry.Add<HomeMagicButtonParent>("HomeMagicButtonParent");
    registry.Add<HomePetButton>("HomePetButton");
    registry.Add<HomePetButtonParent>("HomePetButtonParent");
    registry.Add<ShortCutContent>("ShortCutContent");
    registry.Add<ShortCutPanel>("ShortCutPanel");
    registry.Add<SozaiDropButton>("SozaiDropButton");
}

}  // namespace vask
