#pragma once

#include <vector>

#include "menus/crystal/SkinShopContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Sells the hero's skins for crystals, and is his wardrobe.
class SkinShopPanel : public Panel {
public:
    std::vector<Ref<SkinShopContent>> skinShopContents;

    FIELDS(skinShopContents)

    void PanelInit() override;
    void PanelUpdate();
    /// Saves what was bought and chosen.
    void SelfClose() override;
};

}  // namespace vask
