/*
 * Moves the story chain from `kGoldGateReached` to `kGoldGatePaid`. The offer leads to `Confirm`,
 * a yes there leads to `Pay`, and a later encounter finds the paid step and repeats the first
 * talk.
 */
#include "world/npc/story/NPC_EventFrag2.h"

#include "model/people/Favours.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"

namespace vask {

void NPC_EventFrag2::HitedHero() {
    NPC::HitedHero();
    const int step = CurrentFlag(EventFlag::StoryChain);
    if (step == kGoldGatePaid) return TalkFirstSet();
    // At other steps of the chain the keeper says nothing.
    if (step != kGoldGateReached) return;
    if (CurrentSlot().gold() < kGoldGatePrice) return Say(noneMoneyTalkSetList);
    Talk(noneOpenTalkSetList, {this, &NPC_EventFrag2::Confirm});
}

void NPC_EventFrag2::Confirm() {
    const auto& pages = kakuninTalk.GetTalkList();
    if (pages.empty()) return LogError("{}: the gold gate has no question", object().Path());
    ShowMessage(pages.front());
    AwaitYes([this] { Pay(); });
}

void NPC_EventFrag2::Pay() {
    CurrentSlot().DecGold(kGoldGatePrice);
    CurrentFlag(EventFlag::StoryChain) = kGoldGatePaid;
    // Saved after both changes, so the gold spent and the step bought are stored together.
    SaveData::Save();
    Play(SystemSound::Purchase);
    TalkFirstSet();
}

}  // namespace vask
