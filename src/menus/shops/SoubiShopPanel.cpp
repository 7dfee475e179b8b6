/*
 * Opens the armour shop on the kind last chosen, and maps kinds, which count from 1, to tabs,
 * which count from 0.
 */
#include "menus/shops/SoubiShopPanel.h"

#include "model/shop/EquipmentStock.h"

namespace vask {

void SoubiShopPanel::PanelInit() {
    OpenWith(ArmourOnSale());
    SetSoubiSyurui(soubiSyurui);
}

void SoubiShopPanel::SetSoubiSyurui(int num) {
    soubiSyurui = num;
    ContentUpdate();
    scrollRect->ScrollToTop();

    // Kind 2 selects tab 1, whose button is then disabled while the others can be pressed.
    const int chosen = num - 1;
    tabs->Select(chosen);
    for (int tab = 0; tab < std::ssize(soubiSyuruiButtonList); ++tab) {
        soubiSyuruiButtonList[tab]->SetInteractable(tab != chosen);
    }
}

}  // namespace vask
