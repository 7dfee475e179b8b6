/*
 * Touching this without pets shows `openObject`; nothing here hides it again.
 */
#include "world/gimmicks/SasageShiCheck.h"

#include "model/save/Current.h"

namespace vask {

void SasageShiCheck::OnHeroContact() {
    if (openObject && CurrentHero().IsNoPet()) openObject->Show();
}

}  // namespace vask
