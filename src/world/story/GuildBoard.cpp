/*
 * Shows the words that TalkForRank picks for the present story rank each time the hero enters the
 * trigger, or nothing if it finds none.
 */
#include "world/story/GuildBoard.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void GuildBoard::OnTriggerEnter(SceneObject& other) {
    if (other.tag != "Hero") return;
    if (const TalkSet* talk = TalkForRank(talkSetList, CurrentHero().storyRank)) {
        Hub().textWindowPanel->ShowText_CallBack(talk->GetTalkList(), {});
    }
}

}  // namespace vask
