#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// Someone who says what suits the story rank.
class NPC_Normal : public NPC {
protected:
    void HitedHero() override {
        NPC::HitedHero();
        TalkByRank();
    }
};

}  // namespace vask
