/*
 * Draws the states of a slot choice row and passes a press on to the panel above it.
 * SetDefaultColor has to run before either of the other two, which add their own marks but do not
 * remove each other's.
 */
#include "menus/slots/SlotChoiceRow.h"

#include "menus/slots/SlotChoicePanel.h"
#include "shell/Shell.h"

namespace vask {

void SlotChoiceRow::SetDefaultColor() {
    selectedBG->Hide();
    chosenMark->Hide();
    myButton->SetInteractable(true);
    bg->color = defaultColor;
}

void SlotChoiceRow::SetSelectColor() {
    chosenMark->Show();
    bg->color = selectColor;
}

void SlotChoiceRow::SetDisable(int /*selectedSlotNum*/) {
    myButton->SetInteractable(false);
    selectedBG->Show();
}

void SlotChoiceRow::PressMyButton() {
    Play(SystemSound::Select);
    object().GetInParents<SlotChoicePanel>()->Choose(saveNumber);
}

}  // namespace vask
