#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "menus/equipment/SoubiStatusText.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

/// One piece on sale in an equipment shop.
class SoubiShopContent final : public Component {
public:
    Ref<Label> soubiName;
    Ref<Label> valueText;
    Ref<SceneObject> disableImage;  ///< The sold-out look.
    Ref<SceneObject> tooDearNote;
    Ref<SoubiImagePrefab> soubiImagePrefab;
    std::vector<Ref<SoubiStatusText>> statusTextList;
    Ref<Button> buyButton;

    FIELDS(soubiName, valueText, disableImage, tooDearNote, soubiImagePrefab, statusTextList, buyButton)
    OPERATIONS(BuyButton)

    void ContentInit(int Syurui, int saveNum);
    /// Shows the row as it stands now, unless another kind is asked for; 0 asks for any.
    void ContentUpdate(int syurui);
    void BuyButton();

    /// Shows the row only if it is of that kind and still to be had.
    void SyuruiCheck(int syurui);

private:
    int saveNumber = 0;
    int soubiSyurui = 0;
};

}  // namespace vask
