/*
 * Runs upgrade tries on one piece of equipment, with an adjustable number of boosters. Each press
 * makes at most one try, then ReLoad redraws the piece, its stats and the material rows, and
 * ItemUpdate redraws the boosters and the odds. The two share soubiNum_ and currentAmount, so
 * PanelInit sets the piece before calling either. The outcome comes from TryUpgrade; this panel
 * only announces it.
 */
#include "menus/equipment/SoubiLevelUpPanel.h"

#include <algorithm>

#include "base/text/NumberFormat.h"
#include "engine/tween/Motions.h"
#include "menus/equipment/SoubiPanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/StatusType.h"
#include "model/equipment/UpgradeRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr Color kCertainYellow{1, 0.92156863f, 0.015686275f, 1};

const SoubiData& Record(int soubiNum) {
    return ResourcesMaster::Get().soubiTable.All.at(soubiNum);
}

const SozaiData& Booster() {
    return ResourcesMaster::Get().sozaiTable.All.at(MaterialNumber(Material::UpgradeBooster));
}

}  // namespace

void SoubiLevelUpPanel::PanelInit(int saveNum) {
    Open();
    soubiNum_ = saveNum;
    falseText->Hide();
    itemImage->SetSprite(Booster().SozaiSprite());
    ReLoad();
    ItemUpdate();
}

// Also reached from Succeed when the piece hits its top level. PullNagaoshi saves the tries made
// so far, and the two panels behind are refreshed to show the new level.
void SoubiLevelUpPanel::SelfClose() {
    kyoukaEffect->Hide();
    PullNagaoshi();
    currentAmount = 0;
    Hub().homeStatusPanel->PanelUpdate();
    Hub().soubiPanel->PanelUpdate();
    Panel::SelfClose();
}

void SoubiLevelUpPanel::PressKyokaButton() {
    // The condition is checked again at the try itself, so a call without materials spends nothing
    // and only redraws.
    if (CanKyokaNow()) TryUpgrade(soubiNum_, currentAmount) ? Succeed() : Fail();
    ReLoad();
    ItemUpdate();
}

void SoubiLevelUpPanel::PullNagaoshi() {
    SaveData::Save();
    ReLoad();
}

float SoubiLevelUpPanel::CalcSuccessRate() const {
    return UpgradeSuccessRate(soubiNum_, currentAmount);
}

// Having the materials is not enough: the piece must also be at a stage where the offer is an
// upgrade by materials.
bool SoubiLevelUpPanel::CanKyokaNow() const {
    return OfferedUpgrade(soubiNum_) == UpgradeOffer::Materials && HasUpgradeMaterials(soubiNum_);
}

void SoubiLevelUpPanel::ReLoad() {
    const SoubiData& record = Record(soubiNum_);
    soubiImagePrefab->ContentInit(soubiNum_);
    soubiName->SetText(record.soubiName());
    ShowStatusChange();

    const auto needs = record.GetKyokaSozaiList();
    bool hasAll = true;
    for (size_t row = 0; row < needs.size(); ++row) {
        // The &= calls ContentInit even after a row has fallen short; && would skip the later rows
        // and leave them with old contents. sozaiContents needs at least as many rows as there are
        // needs.
        hasAll &= sozaiContents[row]->ContentInit(needs[row].number, needs[row].amount);
    }
    disableLabel->SetActive(!hasAll);
    kyoukaButton->SetInteractable(hasAll);
}

void SoubiLevelUpPanel::ShowStatusChange() {
    const SoubiStatusList now = Record(soubiNum_).GetStatusList(soubiNum_);
    const SoubiStatusList next = Record(soubiNum_).GetStatusListPlusOne(soubiNum_);
    const auto& names = ResourcesMaster::STATUS_NAME_LIST;
    // Each of these stats is shown with its present value and the value one level higher.
    for (size_t stat = 0; stat < kStatusCount; ++stat) {
        statusTextList[stat]->ContentInit_Kyoka(names[stat], now[stat], next[stat]);
    }
    // The last row has no next value to compare, so it shows only the present one.
    statusTextList.back()->ContentInit(names.back(), now.back());
}

void SoubiLevelUpPanel::ItemUpdate() {
    const int held = count(Material::UpgradeBooster);
    // A try may have used up boosters: with 5 chosen and 3 left, the choice drops to 3. This must
    // come before the rate, which is worked out from currentAmount.
    currentAmount = std::min(currentAmount, held);
    const float rate = CalcSuccessRate();
    const bool isCertain = rate >= kCertainUpgradeRate;

    // Adding stops at the number held, and also once success is certain, when more boosters would
    // be wasted.
    addButton->SetInteractable(currentAmount < held && !isCertain);
    decButton->SetInteractable(currentAmount > 0);
    itemHaveAmountText->SetText(fmt::format("({})", FormatNumber(held, "N0")));
    itemNameText->SetText(fmt::format("{} x {}", Booster().sozaiName(), currentAmount));
    successRateText->SetText(LocalizationManager::GetCommon("強化成功率", FormatNumber(rate, "F2")));
    successRateText->color = isCertain ? kCertainYellow : kWhite;
}

void SoubiLevelUpPanel::ChangeBoosters(int step) {
    // ItemUpdate caps the sum at the number held; the lower end rests on decButton being off at 0.
    currentAmount += step;
    Play(SystemSound::Step);
    ItemUpdate();
}

void SoubiLevelUpPanel::Succeed() {
    Play(SystemSound::Confirm);
    Announce(*kyoukaEffect);
    // At the top level there is nothing more to upgrade here, so the panel closes itself.
    if (CurrentSlot().soubiDataList[soubiNum_].IsMax()) SelfClose();
}

void SoubiLevelUpPanel::Fail() {
    Play(SystemSound::UpgradeFailed);
    Announce(*falseText);
    // During a long press the save waits for PullNagaoshi, so that a run of failures does not
    // write the save each time.
    if (!longPress->isPush()) SaveData::Save();
    longPress->SetBack();
}

/// It pops, so that two like outcomes in a row can be told apart.
void SoubiLevelUpPanel::Announce(SceneObject& outcome) {
    falseText->Hide();
    kyoukaEffect->Hide();
    outcome.Show();
    // A pop still running from the last outcome would go on changing the scale, so it is ended
    // before the new one starts from 1.3.
    KillTweens(outcome);
    outcome.scale = {1.3f, 1.3f};
    ScaleTo(outcome, 1, 0.15f).Play(this);
}

}  // namespace vask
