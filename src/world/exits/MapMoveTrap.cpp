/*
 * Asks when the hero steps in, and travels to the configured map only after a yes.
 */
#include "world/exits/MapMoveTrap.h"

#include "model/LocalizationManager.h"
#include "world/travel/Travel.h"

namespace vask {

void MapMoveTrap::OnHeroEnter() {
    Confirm(LocalizationManager::GetCommon("洋館の質問"), [this] { TravelTo({nextMapName, startNum}); });
}

}  // namespace vask
