/*
 * Applies the chosen step size to the buttons and tabs, and records its index in the slot for the
 * next opening.
 */
#include "menus/status/FuriwakeBairitu.h"

#include "model/save/Current.h"

namespace vask {

void FuriwakeBairitu::ContentInit() {
    const int saved = CurrentSlot().furiwakeBairituNum;
    // A saved index outside amountList falls back to 0, the step of 1, because PressButton indexes
    // the array unchecked.
    PressButton(saved >= 0 && saved < std::ssize(amountList) ? saved : 0);
    object().Show();
}

void FuriwakeBairitu::PressButton(int buttonNum) {
    bairitu = amountList[buttonNum];
    for (int i = 0; i < std::ssize(bairituButtons); ++i) bairituButtons[i]->SetInteractable(i != buttonNum);
    tabs->Select(buttonNum);
    CurrentSlot().furiwakeBairituNum = buttonNum;
}

void FuriwakeBairitu::SelfClose() {
    object().Hide();
}

}  // namespace vask
