/*
 * Opens the chooser for one item, and on closing refreshes the views that show shortcuts.
 */
#include "menus/items/ShortCutSelectPanel.h"

#include "hud/HeaderPanel.h"
#include "menus/items/UseItemPanel.h"
#include "model/ResourcesMaster.h"
#include "shell/Shell.h"

namespace vask {

void ShortCutSelectPanel::PanelInit(int itemNum) {
    Open();
    // Must precede the tiles' ContentInit, which reads this number back through chooser().
    currentItemNum = itemNum;
    itemName->SetText(ResourcesMaster::Get().useItemTable.All.at(itemNum).itemName());
    currentContent->ContentInit(ShortCutSelectContent::kBeingPlaced);
    ContentsUpdate();
}

void ShortCutSelectPanel::ContentsUpdate() {
    int slot = 0;
    // A tile's place in the list is its slot number, starting from 0.
    for (const Ref<ShortCutSelectContent>& content : contents) content->ContentInit(slot++);
}

void ShortCutSelectPanel::SelfClose() {
    Panel::SelfClose();
    Hub().useItemPanel->ItemListUpdate();
    Header().shortCutPanel->PanelInit();
}

}  // namespace vask
