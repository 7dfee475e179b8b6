/*
 * Asks first; after a yes, LuckGateDestination turns the hero's LUK into a destination. The stat
 * is read when the answer comes.
 */
#include "world/exits/SceneChangeZone_Map05.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/LocalizationManager.h"
#include "world/travel/Travel.h"

namespace vask {

void SceneChangeZone_Map05::OnHeroEnter() {
    Confirm(LocalizationManager::GetCommon(localizeKey),
            [] { TravelTo(LuckGateDestination(Hero::Instance->heroStatusManager->bs.stat(StatusType::LUK))); });
}

}  // namespace vask
