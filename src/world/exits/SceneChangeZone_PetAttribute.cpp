/*
 * Decides once, in OnStart, whether the way is open; the barrier and OnHeroEnter both follow that
 * result.
 */
#include "world/exits/SceneChangeZone_PetAttribute.h"

#include "model/save/Current.h"

namespace vask {

void SceneChangeZone_PetAttribute::OnStart() {
    isOK = CurrentSlot().IsPetAttribute(needPetAttribute, needAmount);
    if (colObj) colObj->SetActive(!isOK);
}

void SceneChangeZone_PetAttribute::OnHeroEnter() {
    if (isOK) Travel();
}

}  // namespace vask
