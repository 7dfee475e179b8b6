#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// Takes back every allocated stat point, for one reset item. It lies over the allocation screen.
class StatusResetPanel final : public Component {
public:
    Ref<Label> itemAmountText;
    Ref<Image> itemImage;

    FIELDS(itemAmountText, itemImage)
    OPERATIONS(PanelInit, DecideButton, SelfClose)

    static Sprite ItemSprite();

    /// Asks first, unless a key material has made resets free.
    void PanelInit();
    void DecideButton();
    void SelfClose();

private:
    void UpdateText();
    void FuriwakeReset();
    void MugenFuriwakeReset();
};

}  // namespace vask
