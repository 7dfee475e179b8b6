/*
 * Stages pet battles in the running game and checks how they begin, end and change the player's
 * rank. The fixture saves three owned pets into the first preset before it enters the ring, then
 * keeps the spawner that runs the fight. Challenge starts a battle against a rival with one pet,
 * and AwaitResult drives the game until the result panel opens.
 */
#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/ArenaPetUnit.h"
#include "arena/petbattle/PetBattleResultPanel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "model/petbattle/PetBattleSession.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

/// In the ring with three young pets, before the choice of an opponent.
class PetFightTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData&) {}));
        ASSERT_TRUE(LogIn());
        for (size_t pet = 0; pet < 3; ++pet) {
            // Both are set before the ring is entered: the pet counts as owned and takes the place
            // of the same number.
            CurrentSlot().enemySaveDataList[pet].getCount = 1;
            CurrentHero().soubiPresets.front().setPetList[pet] = static_cast<int>(pet);
        }
        ASSERT_TRUE(Play("goto PetBattle\n wait 1\n tap matchPanel/close\n wait 0.5"));
        ring = FindFirst<ArenaPetSpawner>();
    }

    void Challenge(const PetBattleUnitData& pet) {
        PetBattleMatchEntry rival{.uid = "rival", .userName = "<b>Rival"};
        rival.battleData.pets[0] = pet;
        PetBattleSession::SelectedEnemyEntry = rival;
        ring->StartBattleWithEntry(&rival);
    }

    bool AwaitResult() {
        return static_cast<bool>(driver->WaitUntil("the result", [&] { return ring->resultPanel->isOpen(); }));
    }

    Ref<ArenaPetSpawner> ring;
};

TEST_F(PetFightTest, APlayerWhoPicksNobodyCanLeave) {
    EXPECT_TRUE(Play("tap leaveRing\n until WaitRoom"));
}

TEST_F(PetFightTest, TheLastTeamStandingWins) {
    // The rival's huge attack and short action time should finish three young pets long before the
    // time limit.
    Challenge({.level = 1, .vit = 1000, .atk = 1'000'000, .luk = 1'000'000, .actionTime = 0.2f});
    ASSERT_EQ(ring->LiveList.size(), 4u);
    ASSERT_TRUE(Play("wait 1.5"));
    // After 1.5 seconds the fight has not begun, so all 3 + 1 pets must still be alive and in
    // view.
    EXPECT_FALSE(ring->isBattleRunning);
    for (const auto& pet : ring->LiveList) EXPECT_TRUE(Camera::Main()->VisibleArea().Contains(pet->position()));

    ASSERT_TRUE(AwaitResult());
    EXPECT_LT(ring->battleTimer, ring->battleTimeLimit);
    ASSERT_EQ(ring->LiveList.size(), 1u);
    EXPECT_EQ(ring->LiveList[0]->teamId, 1);
    EXPECT_EQ(CurrentHero().petBattleRank, 0);
}

TEST_F(PetFightTest, ThreeOutlastOneGiantAndAnOpenWindowStopsTheClock) {
    ring->battleTimeLimit = 3;
    // Neither side can win by force: the giant has too much vitality to fall and acts too rarely
    // to strike. The clock has to decide, in favour of the three.
    Challenge({.level = 1, .vit = 1'000'000'000, .actionTime = 100});
    ASSERT_TRUE(Play("wait 2"));
    Hub().SomeThingPanelOpen();
    const Vec2 before = ring->LiveList[0]->position();
    ASSERT_TRUE(Play("wait 4"));
    // Four seconds exceed the limit of three, so the battle can only still be running if the open
    // window holds the clock.
    EXPECT_TRUE(ring->isBattleRunning);
    EXPECT_EQ(ring->LiveList[0]->position(), before);
    Hub().SomeThingPanelClose();

    ASSERT_TRUE(AwaitResult());
    EXPECT_EQ(ring->timerText->text(), "0.0");
    EXPECT_GT(CurrentHero().petBattleRank, 0);

    // A hit that lands after the result must not change a survivor's health.
    const int64_t hp = ring->LiveList[0]->CurrentHp();
    BattleStatus lateShot;
    lateShot.currentStatus.fill(1'000'000);
    ring->LiveList[0]->TakeNormalDamage(lateShot);
    EXPECT_EQ(ring->LiveList[0]->CurrentHp(), hp);
}

}  // namespace
}  // namespace vask
