/*
 * Opens chests in the running game and checks what they give, what they record and whether the
 * field runs on afterwards. Place puts a chest from a template into the scene, and Read waits for
 * its message. The last two tests leave the scene aside and call the granting and drawing
 * functions directly.
 */
#include "PlacingTest.h"
#include "model/reward/TreasureLootService.h"
#include "model/reward/TreasureSetLottery.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

using ChestTest = PlacingTest;

// Wraps bare JSON members as the template's arguments: "id": 99 ends up as "with": {"id": 99}.
std::string Chest(const std::string& arguments) {
    return R"({"template": "templates/world/Chest", "with": {)" + arguments + "}}";
}

TEST_F(ChestTest, AChestStaysOpenedAfterARestart) {
    const std::string chest = Chest(R"("id": 99, "content": 1, "amount": 1500)");
    Place(chest);
    EXPECT_TRUE(IsFrozen());
    Read("x1,500");
    EXPECT_FALSE(IsFrozen());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    // The same id is placed again after the restart. A chest without children is one that is
    // already open.
    EXPECT_TRUE(Place(chest).children().empty());
    EXPECT_EQ(count(Material{1}), 1500);
}

TEST_F(ChestTest, LeavingTheMapMidwayLosesNothingAndLeavesTheFieldRunning) {
    const std::string chest = Chest(R"("id": 99, "content": 1)");
    Place(chest);
    // Left at once, the chest has given nothing and recorded nothing, so the next one with the
    // same id still opens. Left after a second, it has given its one piece and counts as opened.
    ASSERT_TRUE(Play("goto Home\nwait 1"));
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(count(Material{1}), 0);

    Place(chest);
    ASSERT_TRUE(Play("wait 1\ngoto Home"));
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(Place(chest).children().empty());
    EXPECT_EQ(count(Material{1}), 1);
}

TEST_F(ChestTest, ChestsOpenInTurnAndWhatCannotBeGivenIsReplacedOrLeftUnrecorded) {
    // Equipment 3 is owned already, so chest 98 gives the fallback material instead, and its
    // amount of -4 becomes 1. Magic 9999 cannot be given, so chest 99 is empty and is not put on
    // the list.
    CurrentSlot().soubiDataList[3].getBoolInt = 1;
    Place(Chest(R"("id": 98, "kind": "Soubi", "content": 3, "amount": -4)") + "," +
          Chest(R"("id": 99, "kind": "Magic", "content": 9999)"));
    Read("You got");
    Read("nothing inside");
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(count(Material::ChestFallback), 1);
    EXPECT_THAT(CurrentSlot().tresureList, testing::ElementsAre("Home:98"));
}

TEST_F(ChestTest, TheGiftIsTakenOnceAndCoinsComeBack) {
    CurrentSlot().kiroku.soubiKyokaMissCount = 700;
    Place(R"({"template": "templates/world/GiftChest"})");
    Read("x2");
    EXPECT_TRUE(CurrentSlot().isOwabi60);

    Place(R"({"template": "templates/world/CoinChest", "with": {"x": [0, 0.5], "y": [0, 0.5]}})");
    Read("arena coins");
    EXPECT_THAT(CurrentSlot().arenaCoin(), testing::AllOf(testing::Ge(5), testing::Le(20)));
    // Two chests were opened, but the list has one entry.
    EXPECT_EQ(CurrentSlot().tresureList.size(), 1u);
}

TEST_F(ChestTest, WhatIsUniqueIsOwnedOnceGrantedAndAPetJoinsThePartyAndStopsAtItsCap) {
    std::string message;
    for (const auto type : {TreasureType::Soubi, TreasureType::Acce, TreasureType::Magic, TreasureType::Pet}) {
        EXPECT_FALSE(TreasureLootService::IsUniqueAndOwned(type, 3));
        EXPECT_TRUE(TreasureLootService::TryGrant(type, 3, 500, message));
        EXPECT_TRUE(TreasureLootService::IsUniqueAndOwned(type, 3));
        // A content number below zero is refused, even for a type that was just granted.
        EXPECT_FALSE(TreasureLootService::TryGrant(type, -1, 1, message));
    }
    // 500 were asked for, and the pet's count stops at 101.
    EXPECT_EQ(CurrentSlot().enemySaveDataList[3].getCount, 101);
    EXPECT_TRUE(CurrentHero().SetPetBool(3));

    EXPECT_FALSE(TreasureLootService::TryGrant(TreasureType{8}, 0, 1, message));
    EXPECT_EQ(message, "");
}

TEST_F(ChestTest, TheLotteryIgnoresWeightsBelowZeroAndWordsItsChances) {
    using Lottery = TreasureSetLottery;
    // Without any weight there is nothing to draw, which gives -1.
    EXPECT_EQ(Lottery::DrawIndex(Lottery::BuildNormalizedProbs({{}, {}})), -1);
    // The -5 counts as zero, so the whole chance lies on index 1 and the draw is certain.
    EXPECT_EQ(
        Lottery::DrawIndex(Lottery::BuildNormalizedProbs({{.probabilityPercent = -5}, {.probabilityPercent = 5}, {}})),
        1);
    EXPECT_EQ(Lottery::ToPercentString(0.5f), "50%");
    // The same chance of 3% is worded differently, depending on the second argument.
    EXPECT_EQ(Lottery::ToRarityLabel(0.03f, 4), "激レア");
    EXPECT_EQ(Lottery::ToRarityLabel(0.03f, 1), "極レア");
}

}  // namespace
}  // namespace vask
