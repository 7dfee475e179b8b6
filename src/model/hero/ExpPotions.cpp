/*
 * Counts down the kills left of each potion in its own slot field, reached through a member
 * pointer, so one loop serves every row.
 */
#include "model/hero/ExpPotions.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/item/ItemRules.h"

namespace vask {
namespace {

constexpr ExpPotion kPotions[] = {
    {21, &SaveSlot::addExpItemLimitB, 10, "初心者EXP薬効果切れ"},
    {22, &SaveSlot::addExpItemLimit, 3, "EXP薬効果切れ"},
};

}  // namespace

void DrinkExpPotion(int& killsLeft) {
    // The sum is formed in 64 bits, where two ints cannot overflow.
    killsLeft = ToInt32(int64_t{killsLeft} + ItemPower::kPotionKills);
}

ExpPotionUse UseExpPotions(SaveSlot& slot) {
    ExpPotionUse use;
    int sum = 0;
    for (const ExpPotion& potion : kPotions) {
        int& killsLeft = slot.*potion.killsLeft;
        if (killsLeft <= 0) continue;
        sum += potion.factor;
        if (--killsLeft == 0) use.wornOff.push_back(potion);
    }
    // Both potions give 10 + 3 = 13; with neither, the sum of 0 becomes 1.
    use.factor = std::max(sum, 1);
    return use;
}

}  // namespace vask
