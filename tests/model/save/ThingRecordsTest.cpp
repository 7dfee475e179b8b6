/*
 * Checks the records of what a slot holds: materials, items, gear, pets and accessories. Adding
 * and taking must keep amounts and levels within their limits, and some calls also feed the slot's
 * totals or send a signal. The fixture has one material with a known cap and writes each signal
 * about an amount into changes, which the tests compare with the expected course.
 */
#include "base/math/Saturate.h"
#include "model/HugeExp.h"
#include "model/ModelTest.h"

namespace vask {
namespace {

// Tracked lets the fixture itself be the listener of the static signal.
class ThingRecordsTest : public ModelTest, public Tracked {
protected:
    ThingRecordsTest() {
        // The members declared below are initialised before this body runs, so material can
        // already be used here.
        resources.sozaiTable.All[material.saveNumber].Category = 1;  // Capped at 1,000.
        SozaiSaveData::OnAmountChanged.Connect(this,
                                               [this](int number, int held) { changes.emplace_back(number, held); });
    }

    SozaiSaveData material{7};
    std::vector<std::pair<int, int>> changes;
};

TEST_F(ThingRecordsTest, MaterialsStopAtTheCapAndAtZeroAndAnnounceEveryChange) {
    // Adding nothing still marks the material as obtained and announces it.
    material.AddAmount(0);
    EXPECT_TRUE(material.isFirstGot);
    material.AddAmount(1200);
    material.AddAmount(kMaxInt32);
    material.DecAmount(1);
    material.DecAmount(5000);

    // The second addition finds the material full at 1000 and is announced all the same. The total
    // below counts the full amounts asked for, not the pieces that fitted, and needs 64 bits.
    EXPECT_EQ(changes, (decltype(changes){{7, 0}, {7, 1000}, {7, 1000}, {7, 999}, {7, 0}}));
    EXPECT_EQ(CurrentSlot().kiroku.totalSozai, int64_t{kMaxInt32} + 1200);
}

TEST_F(ThingRecordsTest, AHoldingAboveItsCapIsNeverLowered) {
    material.haveAmount = 1500;
    material.soukoAmount = 20;
    material.AddAmount(1);
    // DecSouko brings pieces back from the warehouse. There is no room for them, so all 20 stay
    // there.
    material.DecSouko(10);
    EXPECT_EQ(material.haveAmount, 1500);
    EXPECT_EQ(material.soukoAmount, 20);

    UseItemSaveData item{.haveAmount = 150};
    item.AddAmount(1);
    EXPECT_EQ(item.haveAmount, 150);
}

TEST_F(ThingRecordsTest, TheWarehouseNeitherMakesNorLosesPieces) {
    material.haveAmount = 990;
    material.soukoAmount = 50;
    const auto amounts = [&] { return std::pair(material.haveAmount, material.soukoAmount); };

    // There is room for 10 of the 50 pieces, so 40 stay in the warehouse.
    material.DecSouko(50);
    EXPECT_EQ(amounts(), std::pair(1000, 40));
    material.AddSouko(600);
    EXPECT_EQ(amounts(), std::pair(400, 640));
    EXPECT_EQ(material.Clone().haveAmount, 400);
    EXPECT_EQ(material.Clone().soukoAmount, 0);
    // Only 400 pieces are held, so 400 move and not 401. The sum of both amounts is 1040
    // throughout.
    material.AddSouko(401);
    EXPECT_EQ(amounts(), std::pair(0, 1040));
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ThingRecordsTest, ItemsStopAtTheirCapAndCountTheirUses) {
    UseItemSaveData item;
    item.AddAmount(60);
    // The cap is 100, so 60 and this amount stop there, and one use leaves the 99 checked below.
    item.AddAmount(kMaxInt32);
    item.DecAmount(1);
    EXPECT_TRUE(item.isGot);
    EXPECT_EQ(item.haveAmount, 99);
    EXPECT_EQ(item.usedAmount, 1);
}

TEST_F(ThingRecordsTest, TheUpgradeLimitRisesWithItsMaterial) {
    const SoubiSaveData sword{.plusAmount = 100};
    EXPECT_EQ(sword.GetPlusAmountText(), "+100");
    EXPECT_EQ(sword.GetGoldLevelAmountText(), "");
    EXPECT_TRUE(sword.IsMax());
    // The limit is +100 without this material, and holding one raises it, so the same sword can be
    // upgraded further.
    Hold(Material::UpgradeCap, 1);
    EXPECT_FALSE(sword.IsMax());
}

TEST_F(ThingRecordsTest, RebirthsStayInRangeAndAlwaysStartThePetAgain) {
    EnemySaveData pet{.getCount = 101, .sengiCount = 30, .petExp = 9, .petExpM = 2, .petExpE = 5};
    // The pet already has the highest count of 30, which stays, but its copies go back to 1 and
    // its experience to 0 in both forms.
    pet.Sengi();
    EXPECT_EQ(std::tuple(pet.sengiCount, pet.getCount, pet.petExp, pet.petExpM, pet.petExpE),
              std::tuple(30, 1, 0, 0, 0));

    pet.sengiCount = 0;
    // Below zero there is nothing to take off, so the calls lead from 0 to 0, 1, 2 and 1.
    pet.DecSengi();
    pet.Sengi();
    pet.Sengi();
    pet.DecSengi();
    EXPECT_EQ(pet.sengiCount, 1);
}

TEST_F(ThingRecordsTest, OldPetExperienceIsCarriedOverOnce) {
    EnemySaveData pet{.petExp = 2500};
    pet.MigratePetExpToHugeIfNeeded();
    pet.AddPetExpHuge(HugeExp::FromLong(500));
    // 2500 + 500 is 3 * 10^3. If this second call added the old experience again, the result would
    // be 5500.
    pet.MigratePetExpToHugeIfNeeded();
    EXPECT_DOUBLE_EQ(pet.petExpM, 3);
    EXPECT_EQ(pet.petExpE, 3);
}

TEST_F(ThingRecordsTest, FusionTexts) {
    const struct {
        int getCount;
        const char* now;
        const char* withOneMore;
    } cases[] = {{0, "", "+0"}, {1, "", "+1"}, {2, "+1", "+2"}, {100, "+99", "+100"}, {101, "MAX", "+100"}};
    // The first copy counts as +0, so 100 copies show +99. With 101 copies the fusion is complete:
    // the plain text says MAX, and one more copy would still show +100.
    for (const auto& [getCount, now, withOneMore] : cases) {
        const EnemySaveData pet{.getCount = getCount};
        EXPECT_EQ(pet.GetPetGoseiText(), now);
        EXPECT_EQ(pet.GetPetGoseiText(1), withOneMore);
    }
    EXPECT_EQ(EnemySaveData{}.GetPetGoseiText(0), "");
}

TEST_F(ThingRecordsTest, KillsLevelAnAccessoryUpToItsCap) {
    AccessorySaveData ring;
    ring.EnsureInit(10);
    // Level 1 needs 10 kills and level 2 needs 20, so 25 kills leave 15 of 20, which is 0.75. A
    // cap of 0 sets no limit here.
    EXPECT_TRUE(ring.ApplyKill(25, 10, 0));
    EXPECT_FALSE(ring.ApplyKill(-5, 10, 0));
    EXPECT_EQ(ring.level, 2);
    EXPECT_EQ(ring.Progress01(), 0.75f);

    // 15 + 1000 kills, less 20 and 30 for two levels, leave 965 at the cap of 4. There the next
    // kills add nothing, and the result is false as no level was gained.
    EXPECT_TRUE(ring.ApplyKill(1000, 10, 4));
    EXPECT_FALSE(ring.ApplyKill(1000, 10, 4));
    EXPECT_EQ(ring.level, 4);
    EXPECT_EQ(ring.progress, 965);
}

}  // namespace
}  // namespace vask
