/*
 * Checks the slot's rebirth count, then travels without a question or shows the count reached so
 * far.
 */
#include "world/exits/SceneChangeZone_Map05Ex.h"

#include "model/Destinations.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/travel/Travel.h"

namespace vask {

void SceneChangeZone_Map05Ex::OnHeroEnter() {
    constexpr int kRebirthsToExceed = 100;

    const int rebirths = CurrentSlot().GetSengiCount();
    // The bound itself is not enough: 100 is refused, 101 passes.
    if (rebirths > kRebirthsToExceed) return TravelTo(kManorAttic);
    ShowMessage(LocalizationManager::GetCommon("Map05Ex入場不可", rebirths));
}

}  // namespace vask
