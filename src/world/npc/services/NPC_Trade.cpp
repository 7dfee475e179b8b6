#include "world/npc/services/NPC_Trade.h"

#include "model/ResourcesMaster.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"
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
    if (tradeSet.targetSet.tradeType == TreasureType::Gold) return;
    if (IsTradeEnable()) return TalkByRank();
    Talk(cannotTradeTalk, {this, &NPC::StateInit});
}

void NPC_Trade::TalkCallBack() {
    NPC::TalkCallBack();
    tradeSet.charaSprite = portrait();
    Hub().sozaiTradePanel->PanelInit(tradeSet);
}

bool NPC_Trade::IsTradeEnable() {
    constexpr int kKeyItems = 2;

    tradeSet.AmountChecker();
    const NeedSozaiSet& reward = tradeSet.targetSet;
    if (TreasureLootService::IsUniqueAndOwned(reward.tradeType, reward.targetNum)) return false;
    if (reward.tradeType != TreasureType::Sozai) return true;
    const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(reward.targetNum);
    return !material || material->Category != kKeyItems || count(Material{reward.targetNum}) <= 0;
}

}  // namespace vask
