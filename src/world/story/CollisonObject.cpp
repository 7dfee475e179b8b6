#include "world/story/CollisonObject.h"

#include "engine/scene/SceneObject.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {
namespace {

/// From the thing's foot: beyond the hero's reach of it when they touch, and short of where one stops to read.
constexpr float kStepAway = 1.9f;

}  // namespace

void CollisonObject::OnCollisionEnter(SceneObject& other) {
    constexpr float kAttentionSize = 1.5f;

    if (other.tag != "Hero" || isAwaitingLeave_) return;
    isAwaitingLeave_ = true;
    Hero::Instance->ShowAttention(kAttentionSize);
    if (const TalkSet* talk = TalkForRank(talkSetList, CurrentHero().storyRank)) {
        Hub().textWindowPanel->ShowText_CallBack(talk->GetTalkList(), {});
    }
    if (!isDontDestroy) Destroy(object());
}

void CollisonObject::OnUpdate() {
    if (!isAwaitingLeave_ || IsFrozen()) return;
    if (!Hero::Instance || Distance(Hero::Instance->object().position(), object().position()) > kStepAway) {
        isAwaitingLeave_ = false;
    }
}

}  // namespace vask
