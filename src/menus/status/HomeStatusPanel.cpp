/*
 * Redraws the hero's status screen from the current hero and preset, and on the way updates things
 * outside it, such as the header's magic and pet buttons and the pet auras. PanelUpdate runs all
 * these steps in order, and other menus call it when they close or change something shown here.
 * Switching the preset changes its index, sets isChangePreset and goes through the same update.
 */
#include "menus/status/HomeStatusPanel.h"

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetAuraManager.h"
#include "hud/HeaderPanel.h"
#include "menus/records/KirokuPanel.h"
#include "menus/status/StatusTextPrefab.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessorySlots.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/TabBar.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {
namespace {

using Texts = LocalizationManager;

/// "Rebirth+3", or nothing before the first.
std::string CountText(std::string_view key, int count) {
    return count > 0 ? Texts::GetCommon(key) + "+" + FormatNumber(count) : "";
}

}  // namespace

void HomeStatusPanel::PanelInit() {
    Open();
    // Opening the screen is no preset switch, so UpdatePet leaves the header's pet buttons alone.
    isChangePreset = false;
    kirokuTitle->SetText(KirokuPanel::Title());
    PanelUpdate();
}

void HomeStatusPanel::PanelUpdate() {
    heroImage->SetSprite(Hero::Instance->heroMoveManager->GetCurrentSkinImage());
    UpdateSoubiPreset();
    UpdateSoubiButton();
    UpdateAcceBoxButton();
    UdateMagicButton();
    UpdatePresetButton();
    UpdatePet();
    Hero::Instance->accessorySlotManager->NotifyExternalChange(false);
    // Comes last because it reads the hero's calculated stats and speed, which the steps above may
    // have brought up to date.
    UpdateStatusText();
}

void HomeStatusPanel::PressPresetButton(int indexNum) {
    CurrentHero().currentSoubiPresetNum = indexNum;
    // Set before PanelUpdate, in which UpdatePet reads and clears it.
    isChangePreset = true;
    PanelUpdate();
    Play(SystemSound::Select);
}

void HomeStatusPanel::ChangePresetName() {
    CurrentPreset().presetName = presetField->text();
    SaveData::Save();
}

void HomeStatusPanel::UpdateSoubiPreset() {
    presetField->SetText(CurrentPreset().presetName);
    setEffectImage->object().SetActive(CurrentPreset().IsSetKouka());
}

void HomeStatusPanel::UpdateSoubiButton() {
    bukiIconButton->ContentInit(CurrentHero().GetCurrentSoubi(0));
    for (int i = 0; i < std::ssize(soubiIconButtonList); ++i) {
        // Kind 0 is the weapon, which has its own button, so the first button of this list shows
        // kind 1.
        soubiIconButtonList[i]->ContentInit(CurrentHero().GetCurrentSoubi(i + 1));
    }
}

void HomeStatusPanel::UpdateAcceBoxButton() {
    for (int i = 0; i < std::ssize(acceBoxList); ++i) {
        acceBoxList[i]->ContentInit(i);
        // The story rank decides which boxes are visible; a hidden one has still been filled.
        acceBoxList[i]->object().SetActive(IsAccessorySlotOffered(i, CurrentHero().storyRank));
    }
}

void HomeStatusPanel::UdateMagicButton() {
    for (int i = 0; i < std::ssize(magicButtonList); ++i) magicButtonList[i]->ContentInit(i);
    // The header has magic buttons of its own, which would otherwise go on showing the earlier
    // choice.
    Header().homeMagicButtonParent->MagicButtonListUpdate();
}

void HomeStatusPanel::UpdatePresetButton() {
    const int current = CurrentHero().currentSoubiPresetNum;
    // The preset in use cannot be pressed again: with preset 1 current, buttons 0 and 2 stay
    // active.
    for (int i = 0; i < std::ssize(presetButtons); ++i) presetButtons[i]->SetInteractable(i != current);
    presetTabs->Select(current);
}

void HomeStatusPanel::UpdatePet() {
    // Reads the flag and clears it in one step, so a preset switch rebuilds the header's pet
    // buttons once and later updates skip that.
    if (std::exchange(isChangePreset, false)) Header().homePetButtonParent->PanelInit();
    Hero::Instance->petAuraManager->RebuildAll();
    for (int slot = 0; slot < std::ssize(petSelectContents); ++slot) petSelectContents[slot]->ContentInit(slot);
}

void HomeStatusPanel::UpdateStatusText() {
    const Hero& hero = *Hero::Instance;
    const HeroSaveData& save = CurrentHero();
    const HugeExp total(save.totalExpM, save.totalExpE);
    nextExp->SetText(hero.GetNextLevelExpText());
    totalExp->SetText(Texts::GetCommon("合計経験値", total.ToPrettyText(Texts::IsJapanese())));
    furiwakePoint->SetText(FormatNumber(FreeStatPoints(hero.level), "N0") + "pt");
    rankAmountText->SetText(ResourcesMaster::GetRankTitle(save.storyRank));
    UpdateRebirthText();

    const auto& stats = hero.heroStatusManager->bs.currentStatus;
    // The loop is bounded by the stats, not by the list of texts, so statusTextPrefabList needs an
    // entry for each stat and one more, at index kStatusCount, for the movement speed.
    for (int i = 0; i < std::ssize(stats); ++i) statusTextPrefabList[i]->ContentInit(i, stats[i]);
    statusTextPrefabList[kStatusCount]->ContentInit(kStatusCount, ToInt64(hero.heroMoveManager->GetCurrentMov()));
    SpriteDB::SetAttributeImage(attributeImage, save.attributeNum);
}

void HomeStatusPanel::UpdateRebirthText() {
    const HeroSaveData& save = CurrentHero();
    // Once superTenseiCount is above 0, a fixed text takes the place of the ordinary count. With a
    // tenseiCount of 3 and no superTenseiCount, this label ends in "+3" and the one below is
    // empty.
    tenseiText->SetText(save.superTenseiCount > 0 ? Texts::GetCommon("転生の極致")
                                                  : CountText("転生", save.tenseiCount));
    superTenseiText->SetText(CountText("天命輪廻", save.superTenseiCount));
}

}  // namespace vask
