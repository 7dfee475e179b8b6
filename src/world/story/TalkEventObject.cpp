/*
 * Shows the pages for the chosen language when the hero enters, then destroys the area even if it
 * had no pages or IsSilent held them back.
 */
#include "world/story/TalkEventObject.h"

#include "engine/scene/SceneObject.h"
#include "model/LocalizationManager.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void TalkEventObject::OnTriggerEnter(SceneObject& other) {
    if (other.tag != "Hero") return;
    const std::vector<std::string>& pages = LocalizationManager::Choose(enemyTalkList, enemyTalkList_en);
    if (!pages.empty() && !IsSilent()) Hub().textWindowPanel->ShowText(pages);
    Destroy(object());
}

}  // namespace vask
