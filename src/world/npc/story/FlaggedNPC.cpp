/*
 * Decides once, at the start, whether the person stays; a later change of the flag is not looked
 * at here.
 */
#include "world/npc/story/FlaggedNPC.h"

#include <algorithm>

#include "model/save/Current.h"

namespace vask {

void FlaggedNPC::OnStart() {
    NPC::OnStart();
    const auto& flags = CurrentSlot().eventFlagList;
    const bool isKnown = updateFlagNum >= 0 && updateFlagNum < std::ssize(flags);
    if (!isKnown) LogError("{}: there is no event flag {}", object().Path(), updateFlagNum);
    // `!isKnown` comes first, so a bad index never reaches the list. An empty `myFlagList` matches
    // nothing and removes the person.
    if (!isKnown || std::ranges::count(myFlagList, flags[updateFlagNum]) == 0) Destroy(object());
}

}  // namespace vask
