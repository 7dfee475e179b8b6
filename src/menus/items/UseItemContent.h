/*
 * Declares a list row that stores only its item number and reads amounts and shortcuts from the
 * save at each refresh.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One row of the item list.
class UseItemContent final : public Component {
public:
    Ref<Label> amountText;
    Ref<Label> nameText;
    Ref<Label> disc;
    Ref<Image> itemImage;
    Ref<SceneObject> noHaveImage;  ///< Shown when none is left.
    Ref<Image> shortCutIcon;
    Ref<Button> useButton;

    FIELDS(amountText, nameText, disc, itemImage, noHaveImage, shortCutIcon, useButton)
    OPERATIONS(UseButton, OpenShortCutPanel)

    void ContentInit(int saveNum);
    // Public because UseItemPanel::ItemListUpdate calls it on existing rows.
    void CheckButtonEnable();
    void CheckShortCutButtonIcon();

    void UseButton();
    void OpenShortCutPanel();

private:
    // Indexes both the item table and the save's item list; ContentInit sets it.
    int saveNumber = 0;
};

}  // namespace vask
