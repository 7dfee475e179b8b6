/*
 * Shows the same localized message at each collision with the hero and ignores other objects.
 */
#include "world/story/DeathNPC.h"

#include "engine/scene/SceneObject.h"
#include "model/LocalizationManager.h"
#include "shell/Shell.h"

namespace vask {

void DeathNPC::OnCollisionEnter(SceneObject& other) {
    if (other.tag == "Hero") ShowMessage(LocalizationManager::GetCommon("し、死んでる...。"));
}

}  // namespace vask
