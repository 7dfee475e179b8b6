/*
 * Moves pieces of a material between the hero's holding, the warehouse and the outside. Amounts
 * are cut to what can really move, and each change of the holding goes through `SetHeld`, which
 * stores before it emits.
 */
#include "model/save/SozaiSaveData.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void SozaiSaveData::AddAmount(int amount) {
    amount = std::max(amount, 0);
    int64_t& total = CurrentSlot().kiroku.totalSozai;
    total = SaturatingAdd(total, amount);
    isFirstGot = true;
    // With a cap of 99 and 95 held, adding 10 gives 99, though the play record grows by 10.
    SetHeld(haveAmount + std::min(amount, RoomLeft()));
}

void SozaiSaveData::DecAmount(int amount) {
    SetHeld(haveAmount - std::min(std::max(amount, 0), haveAmount));
}

void SozaiSaveData::AddSouko(int amount) {
    // Cut to the holding first, so that the warehouse never gains more than `DecAmount` then takes
    // off.
    amount = std::max(std::min(amount, haveAmount), 0);
    soukoAmount = ToInt32(int64_t{soukoAmount} + amount);
    DecAmount(amount);
}

void SozaiSaveData::DecSouko(int amount) {
    // With 20 asked, 12 stored and room for 5, only 5 move and 7 stay stored.
    amount = std::max(std::min({amount, soukoAmount, RoomLeft()}), 0);
    soukoAmount -= amount;
    SetHeld(haveAmount + amount);
}

SozaiSaveData SozaiSaveData::Clone() const {
    SozaiSaveData copy = *this;
    copy.soukoAmount = 0;
    return copy;
}

// Never negative, so that a holding above its cap is left as it is.
int SozaiSaveData::RoomLeft() const {
    const int64_t cap = ResourcesMaster::GetSozaiMaxAmount(saveNumber);
    return std::max(ToInt32(cap - haveAmount), 0);
}

void SozaiSaveData::SetHeld(int amount) {
    haveAmount = amount;
    OnAmountChanged.Emit(saveNumber, haveAmount);
}

}  // namespace vask
