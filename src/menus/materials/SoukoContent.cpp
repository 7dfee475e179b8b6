/*
 * Moves one material between the hero and the warehouse by the step that the panel's shared button
 * holds at the moment of the press. Each move changes the save record first, then TextUpdate reads
 * it back into the labels and buttons.
 */
#include "menus/materials/SoukoContent.h"

#include "base/text/NumberFormat.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SoukoContent::ContentInit(int saveNum, BairituButton& step) {
    saveNumber = saveNum;
    step_ = &step;
    material->ContentInit(saveNum);
    TextUpdate();
}

void SoukoContent::AddSouko() {
    Play(SystemSound::Step);
    CurrentSozai(Material{saveNumber}).AddSouko(AmountToStore(saveNumber, step_->bairitu));
    TextUpdate();
}

void SoukoContent::DecSouko() {
    Play(SystemSound::Step);
    CurrentSozai(Material{saveNumber}).DecSouko(AmountToTakeBack(saveNumber, step_->bairitu));
    TextUpdate();
}

void SoukoContent::TextUpdate() {
    const SozaiSaveData& record = CurrentSozai(Material{saveNumber});
    heldText->SetText(FormatNumber(record.haveAmount, "N0"));
    soukoAmountText->SetText(FormatNumber(record.soukoAmount, "N0"));
    // Tested with a step of 1, so a large step never turns off a button while a single piece can
    // still move.
    storeButton->SetInteractable(AmountToStore(saveNumber, 1) > 0);
    takeButton->SetInteractable(AmountToTakeBack(saveNumber, 1) > 0);
}

}  // namespace vask
