#pragma once

#include "world/npc/story/FlaggedNPC.h"

namespace vask {

/// Ends the errand of the gold gate with a present.
class NPC_EventFrag2_3 : public FlaggedNPC {
public:
    TalkSet beforePresentTalkSetList;

    DERIVED_FIELDS(FlaggedNPC, beforePresentTalkSetList)

private:
    void HitedHero() override;
    void Present();
};

}  // namespace vask
