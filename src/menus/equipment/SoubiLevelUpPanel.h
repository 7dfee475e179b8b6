#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "menus/equipment/NeedSozaiContent.h"
#include "menus/equipment/SoubiStatusText.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

/// Upgrades one piece of equipment with materials, and with boosters that better the odds.
class SoubiLevelUpPanel final : public Panel {
public:
    Ref<SoubiImagePrefab> soubiImagePrefab;
    Ref<Label> soubiName;
    Ref<SceneObject> falseText;     ///< Tells of a failure.
    Ref<SceneObject> kyoukaEffect;  ///< Tells of a success.
    Ref<Button> kyoukaButton;
    Ref<LongPress> longPress;
    Ref<SceneObject> disableLabel;  ///< Says that materials are missing.
    std::vector<Ref<SoubiStatusText>> statusTextList;
    std::vector<Ref<NeedSozaiContent>> sozaiContents;
    Ref<Image> itemImage;
    Ref<Label> itemNameText;
    Ref<Label> itemHaveAmountText;
    Ref<Label> successRateText;
    Ref<Button> decButton;
    Ref<Button> addButton;

    int currentAmount = 0;  ///< Boosters spent on each try.

    FIELDS(soubiImagePrefab, soubiName, falseText, kyoukaEffect, kyoukaButton, longPress, disableLabel, statusTextList,
           sozaiContents, itemImage, itemNameText, itemHaveAmountText, successRateText, decButton, addButton)
    OPERATIONS(PressAddButton, PressDecButton, PressKyokaButton, PullNagaoshi, SelfClose)

    void PanelInit(int saveNum);
    void SelfClose() override;

    void PressAddButton() { ChangeBoosters(1); }
    void PressDecButton() { ChangeBoosters(-1); }
    /// One try.
    void PressKyokaButton();

    /// The upgrade button comes up. The tries of a long press are saved here, all at once.
    void PullNagaoshi();

    float CalcSuccessRate() const;
    bool CanKyokaNow() const;

private:
    using Panel::PanelInit;

    void ReLoad();
    void ItemUpdate();
    void ShowStatusChange();
    void ChangeBoosters(int step);
    void Succeed();
    void Fail();
    void Announce(SceneObject& outcome);

    int soubiNum_ = 0;
};

}  // namespace vask
