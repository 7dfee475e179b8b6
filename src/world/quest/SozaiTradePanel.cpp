/*
 * Runs the trade screen: an offer is checked and copied when the panel opens, redrawn as rows, and
 * carried out on a press. The drawing and the press both take the number of trades from
 * GetEffectiveMultiplier, so they agree on how many the chosen multiplier allows. What a row says
 * is worked out by DescribeReward and DescribePrice; the code here joins those lines to the
 * widgets and the trade to the save.
 */
#include "world/quest/SozaiTradePanel.h"

#include <algorithm>

#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/quest/TradeRules.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "world/quest/TradeLine.h"

namespace vask {
namespace {

constexpr Color kWarningRed{1, 0.42f, 0.42f, 1};  // Pure red is hard to read on a card.

bool NamesOnlyKnownThings(const TradeSet& trade) {
    // Whether a line comes back depends on the thing alone, so the count of 1 only completes the
    // call.
    const auto isKnown = [](const NeedSozaiSet& price) { return DescribePrice(price, 1).has_value(); };
    return DescribeReward(trade.targetSet, 1) && std::ranges::all_of(trade.Prices(), isKnown);
}

/// Something that the hero has never had is announced, and ends the trading.
bool IsNovelty(const NeedSozaiSet& reward) {
    if (reward.tradeType == TreasureType::Pet) return RewardHolding(reward)->held == 0;
    return reward.tradeType != TreasureType::Sozai && IsTradedSingly(reward);
}

void ShowLine(const SozaiSlotUI& slot, const std::optional<TradeLine>& line) {
    SozaiTradePanel::SetSlotActive(slot, line.has_value());
    if (!line) return;
    slot.icon->SetSprite(line->icon);
    slot.nameText->SetText(line->text);
    slot.nameText->color = line->isInTheWay ? kWarningRed : kWhite;
}

}  // namespace

void SozaiTradePanel::PanelInit(const TradeSet& set) {
    // Checked before anything changes, so a refused offer neither opens the panel nor replaces the
    // offer it holds.
    if (!NamesOnlyKnownThings(set)) {
        LogError("the trade of \"{}\" names something that no table has", set.charaName);
        return;
    }
    tradeSet = set;
    tradeSet.AmountChecker();
    Open();
    // PanelUpdate reads the multiplier from this button, so the button is set up first.
    bairituButton->BairituInit();
    charaImage->SetSprite(set.charaSprite);
    heroImage->SetSprite(Hero::Instance->heroMoveManager->GetCurrentSkinImage());
    charaNameText->SetText(LocalizationManager::IsJapanese() ? set.charaName : "Exchange Partner");
    heroNameText->SetText(LocalizationManager::GetCommon("あなた"));
    PanelUpdate();
}

void SozaiTradePanel::PanelUpdate() {
    const int trades = GetEffectiveMultiplier();
    // When no trade is possible the rows still describe one, so a price of 5 with 3 held shows in
    // red, while the button goes by the true count of 0.
    const int shown = std::max(trades, 1);
    ShowLine(receiveSlot, DescribeReward(tradeSet.targetSet, shown));
    const std::vector<NeedSozaiSet> prices = tradeSet.Prices();
    for (size_t row = 0; row < paySlots.size(); ++row) {
        // Rows beyond the last price get no line and are hidden: two prices on four rows hide the
        // last two.
        ShowLine(paySlots[row], row < prices.size() ? DescribePrice(prices[row], shown) : std::nullopt);
    }
    tradeButton->SetInteractable(trades > 0);
}

void SozaiTradePanel::PressTradeButton() {
    const int trades = GetEffectiveMultiplier();
    if (trades <= 0) return;
    const NeedSozaiSet& reward = tradeSet.targetSet;
    // Asked before the grant, while a pet that the hero lacks still counts as 0 held.
    const bool isNovelty = IsNovelty(reward);
    std::string message;
    // The grant can refuse, so it comes before the payment; on a refusal nothing is paid or saved.
    if (!TreasureLootService::TryGrant(reward.tradeType, reward.targetNum, RewardAmount(reward, trades), message))
        return;
    PayForTrades(tradeSet, trades);
    SaveData::Save();

    if (reward.tradeType == TreasureType::Pet) Header().homePetButtonParent->PanelInit();
    if (isNovelty) {
        SelfClose();
        Hub().textWindowPanel->ShowMsgText_noSound(message);
        Play(LongSound::Reward);
    } else {
        PanelUpdate();
        Play(SystemSound::Trade);
    }
}

int SozaiTradePanel::GetEffectiveMultiplier() const {
    return TradeCount(tradeSet, bairituButton->bairitu);
}

void SozaiTradePanel::SetSlotActive(const SozaiSlotUI& slot, bool isActive) {
    // A slot may lack a root, but one that is given a line needs its icon and label.
    if (slot.root) slot.root->SetActive(isActive);
}

}  // namespace vask
