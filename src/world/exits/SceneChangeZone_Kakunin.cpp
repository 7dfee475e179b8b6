/*
 * Asks the question that localizeKey names, and travels only after a yes.
 */
#include "world/exits/SceneChangeZone_Kakunin.h"

#include "model/LocalizationManager.h"

namespace vask {

void SceneChangeZone_Kakunin::OnHeroEnter() {
    Confirm(LocalizationManager::GetCommon(localizeKey), [this] { Travel(); });
}

}  // namespace vask
