/*
 * Checks how the base stats of a species become a BattleStatus. Enemies grow by level alone, a
 * player's pet also by rebirths, seeds and materials from the current slot, and another player's
 * pet takes the stats it was sent with. The fixture sets the base stats, and the tests change the
 * slot before they ask for a status. The last tests cover the experience and the drops of a
 * defeated enemy.
 */
#include "model/table/EnemyCharacter.h"

#include "base/math/Saturate.h"
#include "model/Attribute.h"
#include "model/ModelTest.h"
#include "model/combat/BattleStatus.h"
#include "model/save/Current.h"
#include "protocol/PetBattleData.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EnemyCharacterTest : public ModelTest {
protected:
    EnemyCharacterTest() {
        // This number links the species to enemySaveDataList[2], where a test below puts its
        // seeds.
        species.SaveNumber = 2;
        species.Attribute = static_cast<int>(Attribute::Water);
        species._vit = 10;
        species._spd = 20;
        // Attack and defence are equal on purpose, so that the bonus for the best stat has to
        // settle a tie.
        species._atk = 100;
        species._int = 40;
        species._def = 100;
        species._m_def = 60;
        species._luck = 70;
        species.Mov = 8;
    }

    EnemyCharacter species;
};

TEST_F(EnemyCharacterTest, AnEnemyGrowsByATenthEachLevel) {
    EXPECT_THAT(species.MakeEnemyStatus(1).currentStatus, ElementsAre(10, 20, 100, 40, 100, 60, 70));
    EXPECT_EQ(species.GetTotalStatus(), 400);

    const BattleStatus status = species.MakeEnemyStatus(11);
    // Ten levels above the first add ten tenths, which doubles each stat.
    EXPECT_THAT(status.currentStatus, ElementsAre(20, 40, 200, 80, 200, 120, 140));
    EXPECT_EQ(status.mov, 8);
    EXPECT_EQ(status.hp(), 460);
    EXPECT_FALSE(status.isIntCharacter);

    species.AtkStyle = 3;
    EXPECT_TRUE(species.MakeEnemyStatus(1).isIntCharacter);
    EXPECT_EQ(species.MakeEnemyStatus(kMaxInt64).hp(), kMaxInt64);
}

TEST_F(EnemyCharacterTest, APetGrowsWithSeedsLevelsAndRebirths) {
    // The third entry adds 5 to the attack and the last one adds 2 to the movement of 8.
    CurrentSlot().enemySaveDataList[2].seedRateList = {0, 0, 5, 0, 0, 0, 0, 2};
    const auto attack = [&](int64_t level, int rebirths) {
        return species.MakePetStatus(level, rebirths).stat(StatusType::ATK);
    };
    // Seeds count before the growth: (100 + 5) * 1.9 = 199.5, cut to 199. Level 200 gives 105 *
    // 20.9, but level 201 gives 105 * 22 and not 21, as the growth is stronger from there. One
    // rebirth makes it 105 * 7.
    EXPECT_EQ(attack(10, 0), 199);
    EXPECT_EQ(attack(200, 0), 2194);
    EXPECT_EQ(attack(201, 0), 2310);
    EXPECT_EQ(attack(1, 1), 735);
    EXPECT_EQ(attack(kMaxInt64, kMaxInt32), kMaxInt64);
    EXPECT_EQ(species.MakePetStatus(10, 0).mov, 10);
}

TEST_F(EnemyCharacterTest, TheAttributeBonusGoesToThePetsFirstBestStat) {
    CurrentSozai(PetStatMaterial(Attribute::Water)).haveAmount = 3;
    // Three pieces add 3 to the attack, the first of the two stats at 100.
    EXPECT_THAT(species.MakePetStatus(1, 0).currentStatus, ElementsAre(10, 20, 103, 40, 100, 60, 70));
    CurrentSozai(Material::PetBonusBoost).isFirstGot = true;
    EXPECT_EQ(species.MakePetStatus(1, 0).stat(StatusType::ATK), 400);
}

TEST_F(EnemyCharacterTest, AnotherPlayersPetKeepsItsOwnStats) {
    // The fields come in another order than currentStatus. Each value is its place in that list,
    // so a mix-up would show.
    const BattleStatus status = EnemyCharacter::MakePetStatusFromBattleData(
        {.vit = 1, .atk = 3, .intelligence = 4, .def = 5, .mdef = 6, .spd = 2, .luk = 7, .actionTime = 0.25f});
    EXPECT_THAT(status.currentStatus, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(status.hp(), 118);
    EXPECT_EQ(status.actionTime, 0.25f);
}

TEST_F(EnemyCharacterTest, ExperienceDoublesOnceTheKeyItemWasObtained) {
    species.Exp = 21;
    EXPECT_EQ(species.GetExp(), 21);
    // Having obtained the item once is enough, as no amount is held here.
    CurrentSozai(Material::DoubleExp).isFirstGot = true;
    EXPECT_EQ(species.GetExp(), 42);
}

TEST_F(EnemyCharacterTest, ABadDropListIsLoggedAndDropsNothing) {
    EXPECT_THAT(species.GetDropArray(), IsEmpty());
    species.DropList = "4_15_6";
    EXPECT_THAT(species.GetDropArray(), ElementsAre(4, 15, 6));
    // One empty part spoils the whole list, so the 4 and the 6 are not used either. The empty list
    // above logs nothing, which is why a single error is expected.
    species.DropList = "4__6";
    EXPECT_THAT(species.GetDropArray(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("4__6, Error: ")));
}

TEST_F(EnemyCharacterTest, EachFurtherDropIsTenTimesRarerAndTheBufferIsTheLimit) {
    const std::array drops = {4, 5, 6, 7};
    std::array<int, 3> buffer{};
    std::array<int, 4> kills{};
    // The result is the number of drops written, at most the buffer's 3, so four counters are
    // enough.
    for (int kill = 0; kill < 10'000; ++kill) ++kills[EnemyCharacter::LotteryDrop(drops, buffer)];
    EXPECT_EQ(kills[0], 0);
    // A second drop comes in a tenth of the kills and a third in a hundredth. That makes 1000 -
    // 100 = 900 kills with exactly two.
    EXPECT_NEAR(kills[2], 900, 120);
    EXPECT_NEAR(kills[3], 100, 45);
    EXPECT_THAT(buffer, ElementsAre(4, 5, 6));
    EXPECT_EQ(EnemyCharacter::LotteryDrop({}, buffer), 0);
}

}  // namespace
}  // namespace vask
