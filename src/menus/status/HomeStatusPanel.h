#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "menus/accessory/AccessoryBox.h"
#include "menus/accessory/AccessoryPanel.h"
#include "menus/book/PetSelectContent.h"
#include "menus/magic/HomeMagicPanel.h"
#include "menus/magic/StatusMagicButton.h"
#include "menus/status/StatusTextPrefab.h"
#include "shell/TabBar.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

/// The hero at a glance, and the way into every menu that changes the loadout or the stats.
class HomeStatusPanel final : public Panel {
public:
    Ref<Image> heroImage;
    Ref<Image> attributeImage;
    Ref<Label> kirokuTitle;
    Ref<Label> rankAmountText;
    Ref<Label> tenseiText;
    Ref<Label> superTenseiText;
    Ref<Label> totalExp;
    Ref<Label> nextExp;
    Ref<Label> furiwakePoint;
    std::vector<Ref<StatusTextPrefab>> statusTextPrefabList;  ///< The seven stats, then movement.

    Ref<AccessoryPanel> accessoryPanel;
    Ref<HomeMagicPanel> homeMagicPanel;
    std::vector<Ref<AccessoryBox>> acceBoxList;
    std::vector<Ref<StatusMagicButton>> magicButtonList;

    Ref<TextInput> presetField;
    std::vector<Ref<Button>> presetButtons;
    Ref<TabBar> presetTabs;
    Ref<Image> setEffectImage;
    Ref<SoubiImagePrefab> bukiIconButton;
    std::vector<Ref<SoubiImagePrefab>> soubiIconButtonList;  ///< The kinds after the weapon.
    std::vector<Ref<PetSelectContent>> petSelectContents;

    FIELDS(accessoryPanel, homeMagicPanel, acceBoxList, magicButtonList, heroImage, attributeImage, kirokuTitle,
           rankAmountText, tenseiText, superTenseiText, totalExp, nextExp, furiwakePoint, statusTextPrefabList,
           petSelectContents, presetField, presetButtons, presetTabs, setEffectImage, bukiIconButton,
           soubiIconButtonList)
    OPERATIONS(PanelInit, SelfClose, PressPresetButton, ChangePresetName)

    void PanelInit() override;

    /// Shows everything afresh, and brings the hero's auras and stats up to date. The screen need not be open.
    void PanelUpdate();

    void PressPresetButton(int indexNum);
    void ChangePresetName();

private:
    void UpdateSoubiPreset();
    void UpdateSoubiButton();
    void UpdateAcceBoxButton();
    void UdateMagicButton();
    void UpdatePresetButton();
    void UpdatePet();
    void UpdateStatusText();
    void UpdateRebirthText();

    bool isChangePreset = false;  ///< The header's pet buttons still show the last preset's pets.
};

}  // namespace vask
