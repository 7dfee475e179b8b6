#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// Sells the use of the warehouse, and opens it from then on.
class NPC_OpenPanel_Souko : public NPC {
public:
    TalkSet noneMoneyTalkSetList;
    TalkSet noneOpenTalkSetList;  ///< The offer, in one page.

    DERIVED_FIELDS(NPC, noneMoneyTalkSetList, noneOpenTalkSetList)

private:
    void HitedHero() override;
    void TalkCallBack() override;
};

}  // namespace vask
