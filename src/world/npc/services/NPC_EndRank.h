#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// Tells the deepest floor that the hero has reached in the end dungeon.
class NPC_EndRank : public NPC {
private:
    void HitedHero() override;
};

}  // namespace vask
