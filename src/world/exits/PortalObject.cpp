/*
 * Works in two states, told apart by the hero's isPortalEnable. Asleep, it shows one of two talks,
 * depending on whether the hero holds the material; awake, it opens the map list after a rank
 * check.
 */
#include "world/exits/PortalObject.h"

#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "world/travel/HomeMapPanel.h"
#include "world/travel/Travel.h"

namespace vask {

void PortalObject::OnStart() {
    warpObject->SetActive(CurrentHero().isPortalEnable);
}

void PortalObject::OnHeroEnter() {
    constexpr int kPortalRank = 2;

    if (CurrentHero().isPortalEnable) {
        if (PassesRankCheck(kPortalRank)) Hub().homeMapPanel->PanelInit();
    } else if (count(Material{needSozaiNum}) > 0) {
        // Waking waits for the end of the talk. The material is only looked for, not used up.
        Hub().textWindowPanel->ShowText_CallBack(enableTalkSet.GetTalkList(), {this, &PortalObject::Activate});
    } else {
        Hub().textWindowPanel->ShowText(disableTalkSet.GetTalkList());
    }
}

void PortalObject::Activate() {
    CurrentHero().isPortalEnable = true;
    warpObject->Show();
    Hub().homeMapPanel->PanelInit();
    // Saved after the flag is set, so that OnStart finds the portal awake on later visits.
    SaveData::Save();
}

}  // namespace vask
