#include "menus/MenusComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "menus/equipment/NeedSozaiContent.h"
#include "menus/equipment/SoubiStatusText.h"
#include "menus/settings/SettingPanel.h"
#include "menus/settings/TakeOverPanel.h"

namespace vask {

void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<NeedSozaiContent>("NeedSozaiContent");
    registry.Add<SoubiStatusText>("SoubiStatusText");
    registry.Add<TakeOverPanel>("TakeOverPanel");
    registry.Add<SettingPanel>("SettingPanel");
}

}  // namespace vask
