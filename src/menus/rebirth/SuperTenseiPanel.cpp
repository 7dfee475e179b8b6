/*
 * Supplies the texts and the record of a super rebirth to the shared panel, which decides when to
 * ask for them.
 */
#include "menus/rebirth/SuperTenseiPanel.h"

#include "model/LocalizationManager.h"
#include "model/save/Current.h"

namespace vask {

std::string SuperTenseiPanel::CountText() const {
    return LocalizationManager::GetCommon("輪廻回数", CurrentHero().superTenseiCount);
}

std::string SuperTenseiPanel::LevelNeededText() const {
    return LocalizationManager::GetCommon("輪廻条件", kSuperRebirthLevel);
}

std::string SuperTenseiPanel::ClosedText(RebirthState /*state*/) const {
    return LocalizationManager::GetCommon("superRebirth.exhausted");
}

std::string SuperTenseiPanel::Record() {
    // Recorded before the count is read, so that the message includes this super rebirth.
    RecordSuperRebirth();
    return LocalizationManager::GetCommon("輪廻後説明", CurrentHero().superTenseiCount);
}

}  // namespace vask
