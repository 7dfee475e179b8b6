#include "hud/HudComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "hud/HeaderPanel.h"

namespace vask {

void RegisterHudComponents(ComponentRegistry& registry) {
    registry.Add<HeaderPanel>("HeaderPanel");
    registry.Add<HomeMagicButton>("HomeMagicButton");
    registry.Add<HomeMagicButtonParent>("HomeMagicButtonParent");
    registry.Add<HomePetButton>("HomePetButton");
    registry.Add<HomePetButtonParent>("HomePetButtonParent");
    registry.Add<ShortCutContent>("ShortCutContent");
    registry.Add<ShortCutPanel>("ShortCutPanel");
}

}  // namespace vask
