/*
 * Steps through a list of rates by an index kept in the save slot. SavedIndex returns a reference
 * into the slot, so ChangeBairitu advances the saved choice itself, and BairituInit then takes
 * rate and label from it.
 */
#include "shell/widgets/BairituButton.h"

#include "base/text/NumberFormat.h"
#include "engine/ui/Label.h"
#include "model/save/Current.h"

namespace vask {

void BairituButton::BairituInit() {
    // The list needs at least one rate, as even the fallback index 0 is checked here.
    bairitu = bairituRateList.at(SavedIndex());
    amountText->SetText("x" + FormatNumber(bairitu, "N0"));
}

void BairituButton::ChangeBairitu() {
    int& index = SavedIndex();
    index = IncrementList(index);
    BairituInit();
}

// With three rates, 0, 1 and 2 lead to 1, 2 and 0.
int BairituButton::IncrementList(int currentValue) const {
    return currentValue + 1 < std::ssize(bairituRateList) ? currentValue + 1 : 0;
}

int& BairituButton::SavedIndex() const {
    int& index = CurrentSlot().bairituList.at(static_cast<size_t>(selectedType));
    if (index < 0 || index >= std::ssize(bairituRateList)) index = 0;  // Saved when the list was longer.
    return index;
}

}  // namespace vask
