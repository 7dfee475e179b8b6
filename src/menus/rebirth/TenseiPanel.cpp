/*
 * Supplies the texts and the record of an ordinary rebirth. The level it asks for is the hero's
 * current maximum, not a constant.
 */
#include "menus/rebirth/TenseiPanel.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

std::string TenseiPanel::CountText() const {
    return LocalizationManager::GetCommon("転生回数", CurrentHero().tenseiCount);
}

std::string TenseiPanel::LevelNeededText() const {
    return LocalizationManager::GetCommon("転生条件", ResourcesMaster::GetMaxHeroLevel());
}

std::string TenseiPanel::ClosedText(RebirthState state) const {
    // Only Surpassed has its own text; every other state passed in reads as exhausted.
    return LocalizationManager::GetCommon(state == RebirthState::Surpassed ? "rebirth.surpassed" : "rebirth.exhausted");
}

std::string TenseiPanel::Record() {
    // Recorded first, so that the message gives the new count.
    RecordRebirth();
    return LocalizationManager::GetCommon("転生後説明", CurrentHero().tenseiCount);
}

}  // namespace vask
