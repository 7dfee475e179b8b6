#include "menus/MenusComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "menus/equipment/NeedSozaiContent.h"
#include "menus/equipment/SoubiStatusText.h"
#include "menus/items/ShortCutSelectContent.h"
#include "menus/items/ShortCutSelectPanel.h"
#include "menus/items/UseItemConfirmPanel.h"
#include "menus/items/UseItemContent.h"
#include "menus/items/UseItemPanel.h"
#include "menus/settings/SettingPanel.h"
#include "menus/settings/TakeOverPanel.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "menus/status/StatusTextPrefab.h"

namespace vask {

void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<NeedSozaiContent>("NeedSozaiContent");
    registry.Add<SoubiStatusText>("SoubiStatusText");
    registry.Add<HomeStatusPanel>("HomeStatusPanel");
    registry.Add<HomeFuriwakePanel>("HomeFuriwakePanel");
    registry.Add<FuriwakeStatusSet>("FuriwakeStatusSet");
    registry.Add<FuriwakeBairitu>("FuriwakeBairitu");
    registry.Add<StatusResetPanel>("StatusResetPanel");
    registry.Add<StatusTextPrefab>("StatusTextPrefab");
    registry.Add<UseItemPanel>("UseItemPanel");
    registry.Add<UseItemContent>("UseItemContent");
    registry.Add<UseItemConfirmPanel>("UseItemConfirmPanel");
    registry.Add<ShortCutSelectPanel>("ShortCutSelectPanel");
    registry.Add<ShortCutSelectContent>("ShortCutSelectContent");
    registry.Add<TakeOverPanel>("TakeOverPanel");
    registry.Add<SettingPanel>("SettingPanel");
}

}  // namespace vask
