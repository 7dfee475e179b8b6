#pragma once

#include "world/npc/story/FlaggedNPC.h"

namespace vask {

/// Someone whose talk raises the event flag that brought them.
class NPC_Normal_EventFlag : public FlaggedNPC {
public:
    int updateAmount = 0;

    DERIVED_FIELDS(FlaggedNPC, updateAmount)

private:
    void HitedHero() override;
    void TalkCallBack() override;
};

}  // namespace vask
