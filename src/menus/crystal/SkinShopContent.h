#pragma once

#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One skin, to buy or to wear.
class SkinShopContent : public Component {
public:
    int skinNum = 0;
    int value = 0;           ///< In crystals.
    Ref<SceneObject> buyBG;  ///< Covers a skin that is not owned, and carries the buy button.
    Ref<Frame> bg;
    Ref<Image> skinImage;
    Ref<Image> skinImage2;  ///< The one on the cover.
    Ref<Label> valueText;
    Ref<Label> stateText;

    FIELDS(skinNum, value, buyBG, bg, skinImage, skinImage2, valueText, stateText)
    OPERATIONS(BuySkin, SetSkin)

    void ContentInit();
    void ContentUpdate();
    void BuySkin();
    void SetSkin();

private:
    bool isOwned() const;
    bool isWorn() const;
    void ShowChangeOfSkin();
};

}  // namespace vask
