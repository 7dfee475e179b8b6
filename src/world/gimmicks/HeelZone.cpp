/*
 * Refills the hero and the preset pets on contact, then tells the player and saves.
 */
#include "world/gimmicks/HeelZone.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"

namespace vask {

void HeelZone::OnHeroContact() {
    // Without this check, contact would refill the HP of a hero who is already dead.
    if (Hero::Instance->isDead) return;
    Play(SystemSound::Heal);
    Hero::Instance->heroStatusManager->HpInitAndMax();
    Hero::Instance->heroStatusManager->SpInitAndMax();
    Header().homePetButtonParent->HeelZoneFullRecoverPresetPets();
    ShowMessage(LocalizationManager::GetCommon("ヒールゾーン"));
    // Comes last, so that the save follows the recovery.
    SaveData::Save();
}

}  // namespace vask
