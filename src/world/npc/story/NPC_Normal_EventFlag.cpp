/*
 * Talks by rank, then raises the flag that `FlaggedNPC` checked at the start.
 */
#include "world/npc/story/NPC_Normal_EventFlag.h"

#include <algorithm>

#include "model/save/Current.h"
#include "model/save/EventFlag.h"

namespace vask {

void NPC_Normal_EventFlag::HitedHero() {
    NPC::HitedHero();
    TalkByRank();
}

void NPC_Normal_EventFlag::TalkCallBack() {
    NPC::TalkCallBack();
    int& flag = CurrentSlot().eventFlagList.at(updateFlagNum);
    // The flag never drops: at 3, an `updateAmount` of 2 leaves it at 3.
    flag = std::max(flag, updateAmount);
}

}  // namespace vask
