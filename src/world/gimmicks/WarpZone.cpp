/*
 * Moves the hero to the partner pad on contact and marks that pad first, so that arriving there
 * does not send him straight back.
 */
#include "world/gimmicks/WarpZone.h"

#include "field/hero/Hero.h"
#include "shell/Shell.h"

namespace vask {

void WarpZone::OnTriggerExit(SceneObject& other) {
    // Anything else that leaves the pad must not clear the mark while the hero still stands on it.
    if (other.tag == "Hero") isWarped = false;
}

void WarpZone::OnHeroContact() {
    if (!warpZone || isWarped) return;
    warpZone->isWarped = true;
    Hero::Instance->WarpTo(warpZone->object().position());
    Play(SystemSound::Warp);
}

}  // namespace vask
