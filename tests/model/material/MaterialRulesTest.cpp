/*
 * Checks at which sale value the player has to be warned that gold would go past its cap.
 */
#include "model/material/MaterialRules.h"

#include "base/math/Saturate.h"
#include "model/ModelTest.h"

namespace vask {
namespace {

using MaterialRulesTest = ModelTest;

TEST_F(MaterialRulesTest, ASaleWarnsOnlyWhenItWouldPassTheGoldCap) {
    const int64_t cap = ResourcesMaster::GetMaxGold();
    // Reaching the cap exactly is still fine. In the last case gold + saleValue does not fit into
    // 64 bits, so the answer must not rest on a wrapped sum.
    const struct {
        int64_t gold, saleValue;
        bool passes;
    } cases[] = {
        {cap - 10, 10, false},
        {cap - 10, 11, true},
        {cap, 0, false},  // nothing chosen
        {cap, kMaxInt64, true},
    };
    for (const auto& [gold, saleValue, passes] : cases) {
        EXPECT_EQ(SalePassesGoldCap(gold, saleValue), passes) << gold << " + " << saleValue;
    }
}

}  // namespace
}  // namespace vask
