#pragma once

#include "model/quest/TradeSet.h"
#include "world/npc/NPC.h"

namespace vask {

/// A trader, who stays away once the hero has a thing that he can only have once.
class NPC_Trade : public NPC {
public:
    TradeSet tradeSet;
    TalkSet cannotTradeTalk;
    Ref<SpriteRenderer> bg;
    Ref<SpriteRenderer> tradeImage;  ///< What is on offer, in place of the head icon.

    DERIVED_FIELDS(NPC, tradeSet, cannotTradeTalk, bg, tradeImage)

private:
    void OnCreate() override;
    void OnStart() override;
    void HitedHero() override;
    void TalkCallBack() override;
    bool IsTradeEnable();
};

}  // namespace vask
