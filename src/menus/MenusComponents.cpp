#include "menus/MenusComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "menus/settings/SettingPanel.h"

namespace vask {

void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<SettingPanel>("SettingPanel");
}

}  // namespace vask
