/*
 * Having obtained the material marks the present as given: then the first talk plays, otherwise
 * the talk before the present ends in `Present`.
 */
#include "world/npc/story/NPC_EventFrag2_3.h"

#include "model/save/EventFlag.h"

namespace vask {

void NPC_EventFrag2_3::HitedHero() {
    NPC::HitedHero();
    if (hasObtained(Material::FreeStatReset)) return TalkFirstSet();
    Talk(beforePresentTalkSetList, {this, &NPC_EventFrag2_3::Present});
}

void NPC_EventFrag2_3::Present() {
    CurrentFlag(EventFlag::StoryChain) = kErrandRewarded;
    GivePresent(TreasureType::Sozai, MaterialNumber(Material::FreeStatReset));
    StateInit();
}

}  // namespace vask
