/*
 * Picks the payment from what is held, trying the item before the crystals.
 */
#include "model/combat/Revival.h"

namespace vask {

RevivalPrice RevivalPriceFor(int itemsHeld, int crystalsHeld) {
    if (itemsHeld > 0) return RevivalPrice::Item;
    return crystalsHeld >= kRevivalCrystals ? RevivalPrice::Crystals : RevivalPrice::None;
}

}  // namespace vask
