/*
 * Opens the shared equipment shop with the weapons on sale, its kind set to the weapon kind at
 * construction.
 */
#pragma once

#include "menus/shops/EquipmentShop.h"
#include "model/shop/EquipmentStock.h"

namespace vask {

/// The weapon shop.
class BukiShopPanel final : public EquipmentShop {
public:
    BukiShopPanel() : EquipmentShop(kWeaponKind, {.firstFrame = 8, .laterFrames = 20}) {}

    void PanelInit() override { OpenWith(WeaponsOnSale()); }
};

}  // namespace vask
