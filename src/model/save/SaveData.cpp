/*
 * Adds and spends paid and free crystals, summing in 64 bits before narrowing. Listeners are told
 * once both balances are updated.
 */
#include "model/save/SaveData.h"

#include "base/math/Saturate.h"

namespace vask {
namespace {

int Sum(int64_t a, int64_t b) {
    return ToInt32(a + b);
}

}  // namespace

int SaveData::GetTotalCrystalAmount() const {
    return Sum(_crystal, _freeCrystal);
}

void SaveData::AddCrystal(int addAmount, int addFreeAmount) {
    totalBoughtAmount = Sum(totalBoughtAmount, addAmount);
    _crystal = Sum(_crystal, addAmount);
    _freeCrystal = Sum(_freeCrystal, addFreeAmount);
    OnCrystalChanged.Emit();
}

void SaveData::UseCrystal(int useAmount) {
    if (useAmount <= 0) return;

    useCrystal = Sum(useCrystal, useAmount);
    const int paid = std::min(_crystal, useAmount);
    _crystal -= paid;
    // The difference is 0 or negative: spending 30 with 20 paid crystals takes 10 from the free
    // ones.
    _freeCrystal = Sum(_freeCrystal, int64_t{paid} - useAmount);
    OnCrystalChanged.Emit();
}

}  // namespace vask
