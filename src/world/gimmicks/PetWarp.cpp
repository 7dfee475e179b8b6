/*
 * Tries the guide pet on contact, and either refuses or welcomes the hero and then warps him
 * within the map.
 */
#include "world/gimmicks/PetWarp.h"

#include "field/hero/Hero.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void PetWarp::OnHeroContact() {
    if (!CurrentHero().SetPetBool(guide_)) return ShowMessage(LocalizationManager::GetCommon(refusal_));
    // Warp is handed over as the message's callback and is not called here.
    ShowMessage(LocalizationManager::GetCommon(welcome_), {this, &PetWarp::Warp});
}

void PetWarp::Warp() {
    if (!warpPos) return LogError("{}: the warp leads nowhere", object().Path());
    Hero::Instance->WarpTo(warpPos->position());
    Play(SystemSound::Portal);
}

}  // namespace vask
