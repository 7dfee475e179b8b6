/*
 * Shows the current hero's magic for one slot and remembers the slot number, which a press hands
 * on to the spell list.
 */
#include "menus/magic/StatusMagicButton.h"

#include "menus/magic/HomeMagicPanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void StatusMagicButton::ContentInit(int buttonNum) {
    slotNum_ = buttonNum;
    magicImagePrefab->ContentInit(CurrentHero().GetCurrentMagicNum(buttonNum));
    object().Show();
}

void StatusMagicButton::PressMyButton() {
    Hub().homeStatusPanel->homeMagicPanel->PanelInit(slotNum_);
}

}  // namespace vask
