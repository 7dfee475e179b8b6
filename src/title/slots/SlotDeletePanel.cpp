/*
 * Confirms the erasing of one slot. Until then it holds two choices: the toggle that unlocks the
 * delete button, and an optional slot to copy from. PanelInit clears both, so nothing chosen for
 * one slot carries over to another.
 */
#include "title/slots/SlotDeletePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "model/save/SaveData.h"
#include "model/save/SlotLifecycle.h"
#include "shell/Shell.h"
#include "title/slots/SlotSelectPanel.h"

namespace vask {
namespace {

constexpr Color kChosen{1, 0.92156863f, 0.015686275f};
constexpr Color kNotChosen{1, 1, 1};

}  // namespace

void SlotDeletePanel::PanelInit(int selectNum) {
    Open();
    slotIndex = selectNum;
    // The index counts from 0 and the player from 1: index 0 reads as slot 1.
    slotNumText->SetText(std::to_string(selectNum + 1));
    toggle->SetOn(false);
    // Locks the delete button to match the cleared toggle, without relying on SetOn to report a
    // change.
    PressToggle();

    // A slot cannot be its own source: with slotIndex 1, button 1 is locked and buttons 0 and 2
    // can be pressed.
    for (int num = 0; num < std::ssize(copyButtons); ++num)
        copyButtons[num].myButton->SetInteractable(num != slotIndex);
    selectCopyNum.reset();
    TintCopyButtons();
}

void SlotDeletePanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

void SlotDeletePanel::PressCopyButton(int num) {
    Play(SystemSound::Select);
    // With 2 chosen, pressing 2 empties the choice, while pressing 0 replaces it.
    selectCopyNum = selectCopyNum == num ? std::nullopt : std::optional(num);
    TintCopyButtons();
}

void SlotDeletePanel::TintCopyButtons() {
    for (int num = 0; num < std::ssize(copyButtons); ++num) {
        copyButtons[num].myImage->color = selectCopyNum == num ? kChosen : kNotChosen;
    }
}

void SlotDeletePanel::PressToggle() {
    deleteButton->SetInteractable(toggle->isOn);
}

void SlotDeletePanel::DeleteSlot() {
    ResetSlot(SaveData::Instance(), slotIndex, selectCopyNum);
    SaveData::Save();
    // The rows show what they read when last filled, so the list is set up again after the reset.
    slotSelectPanel->PanelInit();
    SelfClose();
}

}  // namespace vask
