/*
 * Refills its rows from the save each time it opens, so a slot that was reset or renamed shows its
 * present state.
 */
#include "title/slots/SlotSelectPanel.h"

#include "shell/Shell.h"
#include "title/slots/SlotButtonContent.h"

namespace vask {

void SlotSelectPanel::PanelInit() {
    Open();
    SlotContentsInit();
}

void SlotSelectPanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

void SlotSelectPanel::SlotContentsInit() {
    for (const Ref<SlotButtonContent>& row : slotButtonContents) row->ContentInit();
}

void SlotSelectPanel::FirstStart() {
    // Needs at least one row. The slot entered is the one that the front row's slotNum names, so
    // the order of the rows matters.
    slotButtonContents.front()->SelectSlot();
}

}  // namespace vask
