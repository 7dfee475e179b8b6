/*
 * Does not travel itself: the hero's entry only initialises the result panel.
 */
#include "world/endless/MugenNextPoint.h"

#include "shell/Shell.h"
#include "world/endless/MugenResultPanel.h"

namespace vask {

void MugenNextPoint::OnHeroEnter() {
    Hub().mugenResultPanel->PanelInit();
}

}  // namespace vask
