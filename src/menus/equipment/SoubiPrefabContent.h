#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "menus/equipment/SoubiStatusText.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

/// One piece in the equipment list.
class SoubiPrefabContent final : public Component {
public:
    Ref<Label> soubiName;
    Ref<Label> goldCostText;
    Ref<Frame> bg;
    Ref<SceneObject> fav_On;
    Ref<SoubiImagePrefab> soubiImagePrefab;
    std::vector<Ref<SoubiStatusText>> statusTextList;
    Ref<Button> kyokaButton;
    Ref<Button> goldKyokaButton;
    Color defaultColor;
    Color selectColor;

    int soubiNum = 0;

    FIELDS(soubiName, goldCostText, bg, fav_On, soubiImagePrefab, statusTextList, kyokaButton, goldKyokaButton,
           defaultColor, selectColor)
    OPERATIONS(PressSelect, PressFavorite, PressGoldKyokaButton, OpenLevelUpPanel)

    void ContentInit(int contentNum);
    /// Hides the row while its piece is not owned, or is left out by the favourites mode.
    void ContentUpdate();
    /// Marks the row if it shows that piece.
    void SetColor(int num);

    void PressSelect();
    void PressFavorite();
    void PressGoldKyokaButton();
    void OpenLevelUpPanel();

private:
    bool IsListed() const;
    void CheckGoldKyokaButton();
};

}  // namespace vask
