/*
 * Picks one of three talks by whether the weapon is owned and how often upgrading was tried. Only
 * `enableTalkSet` goes through `Talk`, so only its closing leads to `TalkCallBack` and the
 * present.
 */
#include "world/npc/favours/NPC_OpenPanel_BukiPresent_Kyoka.h"

#include "model/people/Favours.h"
#include "model/save/Current.h"

namespace vask {
namespace {

bool HasPresent() {
    return CurrentSlot().soubiDataList[kSmithPresent].getBoolInt != 0;
}

}  // namespace

void NPC_OpenPanel_BukiPresent_Kyoka::OnStart() {
    NPC::OnStart();
    if (HasPresent()) Destroy(object());
}

void NPC_OpenPanel_BukiPresent_Kyoka::HitedHero() {
    NPC::HitedHero();
    // Asked before the tries, or the smith would give the weapon again at each talk until the hero
    // leaves the map.
    if (HasPresent()) return Say(gotTalkSet);
    if (CurrentSlot().kiroku.soubiKyokaCount < kSmithPresentTries) return Say(disableTalkSet);
    Talk(enableTalkSet);
}

void NPC_OpenPanel_BukiPresent_Kyoka::TalkCallBack() {
    NPC::TalkCallBack();
    GivePresent(TreasureType::Soubi, kSmithPresent);
}

}  // namespace vask
