#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// The keeper of the gold gate, who sells the next step of an errand.
class NPC_EventFrag2 : public NPC {
public:
    TalkSet noneMoneyTalkSetList;
    TalkSet noneOpenTalkSetList;
    TalkSet kakuninTalk;  ///< Its first page is the question.

    DERIVED_FIELDS(NPC, noneMoneyTalkSetList, noneOpenTalkSetList, kakuninTalk)

private:
    void HitedHero() override;
    void Confirm();
    void Pay();
};

}  // namespace vask
