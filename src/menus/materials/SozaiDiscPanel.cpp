/*
 * Shows one material and turns its toggles into changes of the save record or of the header's
 * quick-drop button. PanelInit sets the number that the press handlers later work on.
 */
#include "menus/materials/SozaiDiscPanel.h"

#include "hud/HeaderPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "model/ResourcesMaster.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SozaiDiscPanel::PanelInit(int number) {
    const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(number);
    // An unknown number returns before anything changes, so saveNum keeps its former material.
    if (!material) return LogError("there is no material {}", number);
    Open();
    saveNum = number;
    sozaiContent->ContentInit(number);
    sozaiName->SetText(material->sozaiName());
    sozaiDisc->SetText(material->sozaiDisc());

    const SozaiSaveData& record = CurrentSozai(Material{number});
    rockToggle->SetOn(record.isRock);
    effectToggle->SetOn(record.isGetEffect);

    const SozaiDropButton& dropButton = *Header().dropButton;
    dropToggle->object().SetActive(!IsKeyItem(*material));
    // The header has one drop button for all materials, so the toggle is on only if that button is
    // showing and holds this very number.
    dropToggle->SetOn(dropButton.object().isActive() && dropButton.GetCurrentSozaiNum() == number);
}

void SozaiDiscPanel::PressRockButton() {
    CurrentSozai(Material{saveNum}).isRock = rockToggle->isOn;
    // The lock appears both here and in the list behind, so both are refreshed.
    sozaiContent->AmountUpdate();
    Hub().sozaiPanel->PanelUpdate();
}

void SozaiDiscPanel::PressDropToggle() {
    if (dropToggle->isOn) {
        Header().dropButton->ContentInit(saveNum);
    } else {
        Header().dropButton->SelfClose();
    }
}

void SozaiDiscPanel::PressGetEffectToggle() {
    CurrentSozai(Material{saveNum}).isGetEffect = effectToggle->isOn;
}

}  // namespace vask
