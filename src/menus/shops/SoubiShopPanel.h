#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "menus/shops/EquipmentShop.h"
#include "shell/TabBar.h"

namespace vask {

/// The armour shop, with a tab for each of the kinds 1 to 5.
class SoubiShopPanel final : public EquipmentShop {
public:
    Ref<TabBar> tabs;
    std::vector<Ref<Button>> soubiSyuruiButtonList;

    FIELDS(contentPrefab, contentParent, scrollRect, wornPiece, tabs, soubiSyuruiButtonList)
    OPERATIONS(SetSoubiSyurui, SelfClose)

    SoubiShopPanel() : EquipmentShop(kBodyKind, {.firstFrame = 28, .laterFrames = 30}) {}

    void PanelInit() override;
    void SetSoubiSyurui(int num);

private:
    static constexpr int kBodyKind = 2;
};

}  // namespace vask
