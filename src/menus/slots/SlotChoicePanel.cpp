/*
 * Lets the player fill one slot from a list of rows that a subclass makes. slots() gives a
 * writable view, so Choose changes the slot in place, and PanelUpdate then marks the rows again
 * from the result.
 */
#include "menus/slots/SlotChoicePanel.h"

#include <algorithm>

#include "menus/status/HomeStatusPanel.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kEmpty = -1;

}  // namespace

void SlotChoicePanel::PanelInit(int slotNum) {
    currentSlotNum = slotNum;
    Open();
    ClearRows();
    MakeRows();
    PanelUpdate();
    SetNormalizedPos();
}

void SlotChoicePanel::SelfClose() {
    Panel::SelfClose();
    ClearRows();
    Hub().homeStatusPanel->PanelUpdate();
}

void SlotChoicePanel::PanelUpdate() {
    const std::span<const int> held = slots();
    for (const Ref<SlotChoiceRow>& row : contentList) {
        row->SetDefaultColor();
        if (held[currentSlotNum] == row->saveNumber) {
            row->SetSelectColor();
        } else if (const auto other = std::ranges::find(held, row->saveNumber); other != held.end()) {
            // If the slots hold 4, -1 and 7 and slot 0 is being filled, row 4 is marked as
            // selected, row 7 is disabled with slot 2 as its holder, and the other rows stay free.
            row->SetDisable(static_cast<int>(other - held.begin()));
        }
    }
    // Hidden rows do not count, and an empty list shows the note as well.
    emptyNote->SetActive(std::ranges::none_of(contentList, [](const auto& row) { return row->object().isActive(); }));
}

void SlotChoicePanel::Choose(int saveNumber) {
    int& slot = slots()[currentSlotNum];
    // Choosing 4 for a slot that holds 4 empties it to -1; choosing 7 replaces the 4.
    slot = slot == saveNumber ? kEmpty : saveNumber;
    PanelUpdate();
}

void SlotChoicePanel::ClearRows() {
    contentList.clear();
    DestroyChildren(*contentParent);
}

}  // namespace vask
