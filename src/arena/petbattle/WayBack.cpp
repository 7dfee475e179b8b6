/*
 * Sets where the hero will arrive before asking for the change of map.
 */
#include "arena/petbattle/WayBack.h"

#include "field/hero/Hero.h"
#include "shell/Shell.h"

namespace vask {

void ReturnToWaitRoom() {
    constexpr int kEntryFromRing = 1;
    Hero::Instance->mapStartNumber = kEntryFromRing;
    Hub().GoToNextMap("WaitRoom");
}

}  // namespace vask
