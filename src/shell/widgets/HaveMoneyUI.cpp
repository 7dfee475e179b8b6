/*
 * Writes the balances of the save into whichever labels are bound. Enabling draws all three
 * currencies and then subscribes to their change signals, so whatever changed while the object was
 * disabled is caught up; disabling drops the subscriptions. The updates read the balance afresh
 * and take nothing from the signal.
 */
#include "shell/widgets/HaveMoneyUI.h"

#include "base/text/NumberFormat.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

void ShowAmount(const Ref<Label>& label, int64_t amount, const std::string& prefix = {}) {
    if (label) label->SetText(prefix + FormatNumber(amount, "N0"));
}

}  // namespace

void HaveMoneyUI::UpdateCrystal() {
    const int total = SaveData::Instance().GetTotalCrystalAmount();
    const int free = SaveData::Instance().freeCrystal();
    ShowAmount(totalCrystalText, total);
    // The paid part is derived: a total of 500 with 120 free shows 380.
    ShowAmount(crystalText, total - free);
    if (!freeCrystalText) return;
    // With 120 free crystals the word is followed by "+120", with none by " 0".
    ShowAmount(freeCrystalText, free, LocalizationManager::GetKakin("無償") + (free > 0 ? "+" : " "));
}

void HaveMoneyUI::UpdateGold() {
    // The cap depends on the main label: without goldText, maxGoldText is not written either.
    if (!goldText) return;
    ShowAmount(goldText, CurrentSlot().gold());
    ShowAmount(maxGoldText, ResourcesMaster::GetMaxGold(), "/");
}

void HaveMoneyUI::UpdateArenaCoin() {
    if (!arenaCoinText) return;
    ShowAmount(arenaCoinText, CurrentSlot().arenaCoin());
    ShowAmount(maxArenaCoinText, ResourcesMaster::GetMaxArenaCoin(), "/");
}

void HaveMoneyUI::OnEnable() {
    UpdateCrystal();
    UpdateGold();
    UpdateArenaCoin();
    SaveData::OnCrystalChanged.Connect(this, [this] { UpdateCrystal(); });
    SaveSlot::OnGoldChanged.Connect(this, [this] { UpdateGold(); });
    SaveSlot::OnArenaCoinChanged.Connect(this, [this] { UpdateArenaCoin(); });
}

void HaveMoneyUI::OnDisable() {
    SaveData::OnCrystalChanged.Disconnect(this);
    SaveSlot::OnGoldChanged.Disconnect(this);
    SaveSlot::OnArenaCoinChanged.Disconnect(this);
}

}  // namespace vask
