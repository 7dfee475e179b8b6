/*
 * Removes a trader whose offer has lapsed, shows the offered thing over the others, and leads from
 * talk to the trade panel.
 */
#include "world/npc/services/NPC_Trade.h"

#include "model/quest/TradeRules.h"
#include "shell/Shell.h"
#include "world/quest/SozaiTradePanel.h"

namespace vask {

void NPC_Trade::OnCreate() {
    NPC::OnCreate();
    if (!IsTradeEnable()) Destroy(object());
}

void NPC_Trade::OnStart() {
    NPC::OnStart();
    const Sprite offer = tradeSet.GetTargetSprite();
    if (bg) bg->SetEnabled(static_cast<bool>(offer));
    if (tradeImage) tradeImage->sprite = offer;
    if (offer && iconDisplayObject) iconDisplayObject->sprite = {};
}

void NPC_Trade::HitedHero() {
    NPC::HitedHero();
    // A trade for gold starts no talk from here, so the panel is not reached this way.
    if (tradeSet.targetSet.tradeType == TreasureType::Gold) return;
    if (IsTradeEnable()) return TalkByRank();
    Talk(cannotTradeTalk, {this, &NPC::StateInit});
}

void NPC_Trade::TalkCallBack() {
    NPC::TalkCallBack();
    tradeSet.charaSprite = portrait();
    Hub().sozaiTradePanel->PanelInit(tradeSet);
}

// `AmountChecker` works on the trade set before its target is judged, so the order matters and the
// method cannot be const.
bool NPC_Trade::IsTradeEnable() {
    tradeSet.AmountChecker();
    return IsStillOnOffer(tradeSet.targetSet);
}

}  // namespace vask
