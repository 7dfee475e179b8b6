/*
 * Draws a person, decides by story rank whether they stay, and turns a bump into one talk.
 * `OnCreate` loads the sheet and draws the first frame, and `OnStart` removes a person out of
 * their rank. A bump sets the facing and calls the virtual `HitedHero`, where the kinds choose
 * what is said; a talk begun with `TalkByRank` or `TalkFirstSet` ends in `TalkCallBack`, which
 * restores the default facing. `isAwaitingLeave_` blocks further bumps until `OnUpdate` finds the
 * hero far enough away.
 */
#include "world/npc/NPC.h"

#include <array>
#include <cmath>

#include "field/hero/Hero.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

/// From the person's foot: beyond the hero's reach of them when they touch, and short of where one stops to talk.
constexpr float kStepAway = 1.9f;

/// The frames of a facing that make a walk.
constexpr std::array intList{1, 0, 1, 2};

/// The diagonals count as sideways.
NPC::Facing FacingAlong(Vec2 way) {
    // A positive y is up: (0.2, 1) gives `kUp`, and (-2, 1) gives `kLeft`.
    if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? NPC::kUp : NPC::kDown;
    return way.x < 0 ? NPC::kLeft : NPC::kRight;
}

}  // namespace

void NPC::OnCreate() {
    const SceneObject* body = object().Find("NPCImage");
    sp = body ? body->Get<SpriteRenderer>() : nullptr;
    if (!sp) LogError("{}: a person needs a picture named NPCImage", object().Path());

    if (npcImageName.empty()) npcImageName = "000";
    charaImageList = Sprite::LoadSheet(std::string(IMAGE_PASS_NAME) + npcImageName);
    // Must precede `Changer`, which draws from `stateNumber`; otherwise the first frame would
    // ignore `defaultStateNumber`.
    StateInit();
    Changer();
}

void NPC::OnStart() {
    const int rank = CurrentHero().storyRank;
    // `enableRank` is included and `disableRank` is not: with 3 and 5, the person is there at
    // ranks 3 and 4.
    if (rank < enableRank || (disableRank != 0 && rank >= disableRank)) Destroy(object());
    SetIconImage();
}

void NPC::EnableCheck() {
    // Looks at `enableRank` alone; `disableRank` is left to `OnStart`.
    if (CurrentHero().storyRank >= enableRank) object().Show();
}

void NPC::Changer() {
    // For `kLeft`, which is 3, the frames run 4, 3, 4, 5 and start over. A facing changed by a
    // bump is seen from the next call on.
    if (sp) sp->sprite = FrameAt(stateNumber + intList[spriteNum]);
    spriteNum = (spriteNum + 1) % intList.size();
}

void NPC::SetIconImage() {
    if (iconDisplayObject) iconDisplayObject->sprite = SpriteDB::GetNpcIconSprite(static_cast<int>(iconType));
}

void NPC::OnCollisionEnter(SceneObject& other) {
    if (other.tag != "Hero" || object().IsBeingDestroyed() || isAwaitingLeave_) return;
    isAwaitingLeave_ = true;
    stateNumber = FacingAlong(other.position() - object().position());
    HitedHero();
}

void NPC::OnUpdate() {
    if (!isAwaitingLeave_ || IsFrozen()) return;
    // A missing hero counts as gone, or the person would stay deaf to the next bump.
    if (!Hero::Instance || Distance(Hero::Instance->object().position(), object().position()) > kStepAway) {
        isAwaitingLeave_ = false;
    }
}

void NPC::HitedHero() {
    ++CurrentSlot().kiroku.npcTalkCount;
}

void NPC::TalkByRank() {
    if (talkSetList.empty()) return TalkCallBack();
    // `TalkForRank` returns null only for an empty list, which the line above has ruled out. With
    // talks for ranks 0, 3 and 5, story rank 4 gets the one for 3.
    Talk(*TalkForRank(talkSetList, CurrentHero().storyRank));
}

void NPC::TalkFirstSet() {
    if (talkSetList.empty()) return TalkCallBack();
    Talk(talkSetList.front());
}

void NPC::Talk(const TalkSet& talk, Callback<> closed) {
    Hub().textWindowPanel->ShowText_CallBack(talk.GetTalkList(), std::move(closed));
}

void NPC::Say(const TalkSet& talk) {
    Hub().textWindowPanel->ShowText(talk.GetTalkList());
}

void NPC::Say(std::string page) {
    Hub().textWindowPanel->ShowText(std::move(page), true);
}

void NPC::AwaitYes(std::function<void()> onYes) {
    // Takes over `onYes`, because the answer comes after this call has returned.
    const auto answered = [onYes = std::move(onYes)](int answer) {
        if (answer == YesNoPanel::kYes) return onYes();
        CloseMessage();
    };
    Hub().yesNoPanel->PanelInit({this, answered});
}

void NPC::GivePresent(TreasureType type, int id) {
    std::string message;
    TreasureLootService::TryGrant(type, id, 1, message);
    Hub().textWindowPanel->ShowMsgText_noSound(message);
    Play(LongSound::Reward);
    SaveData::Save();
}

Sprite NPC::FrameAt(int index) const {
    // An index beyond the sheet gives an empty sprite: with six frames, a person facing up, from 9
    // on, has no picture.
    return index >= 0 && index < std::ssize(charaImageList) ? charaImageList[index] : Sprite();
}

}  // namespace vask
