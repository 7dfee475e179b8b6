#include "world/story/CollisonObject.h"

#include "engine/scene/SceneObject.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void CollisonObject::OnCollisionEnter(SceneObject& other) {
    constexpr float kAttentionSize = 1.5f;

    if (other.tag != "Hero") return;
    Hero::Instance->ShowAttention(kAttentionSize);
    if (const TalkSet* talk = TalkForRank(talkSetList, CurrentHero().storyRank)) {
        Hub().textWindowPanel->ShowText_CallBack(talk->GetTalkList(), {});
    }
    if (!isDontDestroy) Destroy(object());
}

}  // namespace vask
