/*
 * Ties the button to one material at a time, and follows its amount by signal while enabled. A
 * press puts a piece on the field and takes one from the save.
 */
#include "hud/SozaiDropButton.h"

#include "engine/scene/SceneObject.h"
#include "field/FieldResources.h"
#include "model/save/Current.h"

namespace vask {

void SozaiDropButton::ContentInit(int number) {
    // Set first, because `IsDropEnable` reads it.
    sozaiNum = number;
    content->ContentInit(number);
    myButton->SetInteractable(IsDropEnable());
    object().Show();
}

void SozaiDropButton::SelfClose() {
    object().Hide();
}

void SozaiDropButton::SozaiDrop() {
    // Checked again here, so that a press with nothing left drops nothing.
    if (!IsDropEnable()) return;
    FieldResources::CreateMyDropItem(sozaiNum);
    CurrentSozai(Material{sozaiNum}).DecAmount(1);
}

bool SozaiDropButton::IsDropEnable() const {
    return count(Material{sozaiNum}) > 0;
}

void SozaiDropButton::OnEnable() {
    SozaiSaveData::OnAmountChanged.Connect(this, &SozaiDropButton::HandleAmountChanged);
    // The amount may have changed while the header was hidden.
    HandleAmountChanged(sozaiNum, count(Material{sozaiNum}));
}

void SozaiDropButton::OnDisable() {
    SozaiSaveData::OnAmountChanged.Disconnect(this);
}

void SozaiDropButton::HandleAmountChanged(int saveNum, int amount) {
    // The signal carries the number of the material that changed, and others don't concern this
    // button.
    if (saveNum != sozaiNum) return;
    content->AmountUpdate();
    myButton->SetInteractable(amount > 0);
}

}  // namespace vask
