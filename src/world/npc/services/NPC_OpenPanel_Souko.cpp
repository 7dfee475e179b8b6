/*
 * An encounter takes one of three ways: the usual talk once the warehouse flag is set, a refusal
 * while gold is short, or the offer with a yes that runs `BuyWarehouse`. `TalkCallBack` opens the
 * warehouse screen.
 */
#include "world/npc/services/NPC_OpenPanel_Souko.h"

#include "model/people/Favours.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"
#include "world/npc/services/OpenPanelType.h"

namespace vask {
namespace {

void BuyWarehouse() {
    CurrentSlot().DecGold(kWarehousePrice);
    CurrentFlag(EventFlag::Warehouse) = 1;
    SaveData::Save();
    Play(SystemSound::Purchase);
    CloseMessage();
}

}  // namespace

void NPC_OpenPanel_Souko::HitedHero() {
    NPC::HitedHero();
    if (CurrentFlag(EventFlag::Warehouse) != 0) return TalkByRank();
    // Gold equal to the price is enough.
    if (CurrentSlot().gold() < kWarehousePrice) return Say(noneMoneyTalkSetList);
    Say(noneOpenTalkSetList);
    AwaitYes(BuyWarehouse);
}

void NPC_OpenPanel_Souko::TalkCallBack() {
    NPC::TalkCallBack();
    ServiceScreens::Open(OpenPanelType::souko);
}

}  // namespace vask
