/*
 * Plays the whole way from the waiting room through the choice of an opponent to the result, and
 * checks which opponents are offered and what a battle does to the rank. Opponents come from house
 * teams, from a scripted transport or from a real server process. A test first sets the
 * configuration, then starts the game with StartAs, goes to the ring with Enter and plays one
 * battle with Fight. The last tests feed in damaged and extreme teams and check how saved pets
 * become fighters.
 */
#include <limits>

#include "arena/petbattle/PetBattleResultPanel.h"
#include "base/json/JsonWriter.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Stage.h"
#include "model/petbattle/ArenaPetTeamFactory.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/petbattle/PetBattleSession.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "protocol/Endpoints.h"
#include "protocol/JsonCompressor.h"
#include "server/desks/HouseTeams.h"
#include "support/GameTest.h"
#include "support/ServerProcess.h"

namespace vask {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kDewdrop = 0;
constexpr int kMossWolf = 23;
constexpr int kLanternMoth = 22;  ///< A shooter.

/// Answers each request for opponents with `list`, and fails all others.
struct OpponentServer : HttpTransport {
    // Answers are queued here and handed over at the next Poll, so the game sees them arrive
    // later, as from a network. Requests other than the fetch get a 503, which the game has to
    // endure.
    void Send(Ticket ticket, const HttpRequest& request) override {
        const bool isFetch = request.url.find(Endpoint::kPetBattleEnemyGet) != std::string::npos;
        fetches += isFetch;
        finished.push_back(
            {ticket, isFetch ? HttpResponse::Answered(200, ToJson(PetBattleEnemyListResponse{true, true, list}))
                             : HttpResponse::Answered(503, "")});
    }
    // The exchange leaves the queue empty, so an answer is delivered once.
    std::vector<Finished> Poll() override { return std::exchange(finished, {}); }

    std::vector<PetBattleEnemyEntry> list;
    int fetches = 0;
    std::vector<Finished> finished;
};

// Fills three places with the same pet, so a bad value cannot hide behind a sound neighbour.
std::string TeamOf(const PetBattleUnitData& pet) {
    return ToJson(PetBattleData{{pet, pet, pet}});
}

// The default team is as weak as it can be while still sound, for tests in which only the uid
// matters. The team text is compressed here, so a caller can pass broken JSON and still have it
// arrive intact.
PetBattleEnemyEntry Entry(std::string uid, const std::string& team = TeamOf({.level = 1, .vit = 1})) {
    return {.uid = std::move(uid), .name = "Rival", .battle_data = JsonCompressor::CompressJson(team)};
}

class PetMatchTest : public GameTest {
protected:
    // Replaces the start in GameTest, because these tests must set the server and the save before
    // the game starts.
    void SetUp() override {}

    // Gives the hero one owned pet in the first place of the first preset. A failed restart is
    // returned as it is, without trying to log in.
    testing::AssertionResult StartAs(const std::string& name, int rank, int pet = kMossWolf) {
        const auto started = RestartWithSave([&](SaveData& save) {
            SaveSlot& slot = save.saveSlots[0];
            slot.userName = name;
            slot.heroSaveData.petBattleRank = rank;
            slot.heroSaveData.soubiPresets[0].setPetList[0] = pet;
            slot.enemySaveDataList[pet].getCount = 1;
        });
        return started ? LogIn() : started;
    }

    // Call this before StartAs, so that the game starts with this transport. The configuration
    // shares ownership of the server, which keeps the returned reference valid while the test
    // changes the list or reads the count.
    OpponentServer& UseScriptedServer() {
        const auto server = std::make_shared<OpponentServer>();
        config.serverAddress = "https://server.test/";
        config.engine.httpTransport = server;
        return *server;
    }

    testing::AssertionResult Enter() { return Play("goto WaitRoom\n wait 1\n walk toRing\n until PetBattle\n wait 1"); }

    /// Challenges that opponent, watches to the end and goes back to the waiting room.
    testing::AssertionResult Fight(const std::string& uid) {
        const auto card = std::ranges::find(shown(), uid, &PetBattleMatchEntry::uid);
        if (card == shown().end()) return testing::AssertionFailure() << uid << " is not on offer";
        // The buttons are numbered by place, so the uid is turned into its index in the shown
        // list: the second entry is opponent1.
        if (auto chosen = Play(fmt::format("tap opponent{}/battleButton", card - shown().begin())); !chosen)
            return chosen;
        // Waits for the panel whichever side wins; the caller judges the outcome by the rank.
        const Status ended = driver->WaitUntil("the result", [] {
            return std::ranges::any_of(Stage::Get().FindAll<PetBattleResultPanel>(),
                                       [](auto panel) { return panel->isOpen(); });
        });
        if (!ended) return testing::AssertionFailure() << ended.error().message;
        return Play("wait 0.5\n tap leave\n until WaitRoom\n wait 1");
    }

    static const PetBattleSession::Entries& shown() { return PetBattleSession::CurrentShownEntries; }
};

TEST_F(PetMatchTest, LonePlayerFindsThreeHouseTeamsAndBeatsOne) {
    ASSERT_TRUE(StartAs("Alone", 0));
    ASSERT_TRUE(Enter());
    ASSERT_THAT(shown(), SizeIs(3));
    EXPECT_THAT(shown(), Each(Field(&PetBattleMatchEntry::uid, StartsWith("house#"))));
    // Entering costs one rank in the other tests, but a rank of 0 does not go below 0.
    EXPECT_EQ(CurrentHero().petBattleRank, 0);
    ASSERT_TRUE(Fight("house#1"));
    EXPECT_EQ(CurrentHero().petBattleRank, 19);

    const auto house = ReadHouseTeams(config.engine.assetsFolder);
    ASSERT_TRUE(house);
    // A house team that breaks the rules for opponents would be dropped silently in play, so the
    // whole list goes through the same reading here.
    EXPECT_THAT(ReadOpponents(*house), SizeIs(house->size())) << "the game drops a house team";
}

TEST_F(PetMatchTest, TwoSavesMeetThroughARealServer) {
    ServerProcess server;
    ASSERT_TRUE(server.Start());
    config.serverAddress = server.address();
    config.engine.httpTransport = server.MakeTransport();

    ASSERT_TRUE(StartAs("Ann", 300, kDewdrop));
    // Ann visits the waiting room before Bob starts, so that the server knows her team when he
    // looks for opponents.
    ASSERT_TRUE(Play("goto WaitRoom\n wait 1"));
    const std::string ann = SaveData::Instance().userId;

    const TempFolder otherDevice;
    // A second save folder stands for a second device: Bob gets his own user id and Ann's save
    // stays untouched.
    config.saveFolder = otherDevice.path();
    ASSERT_TRUE(StartAs("Bob", 201));
    const std::string bob = SaveData::Instance().userId;
    ASSERT_TRUE(Enter());
    EXPECT_THAT(ObserveGame().texts, testing::IsSupersetOf({"201", "305"}));
    ASSERT_TRUE(Fight(ann));
    // Entering takes Bob from 201 to 200, and beating Ann adds 31.
    EXPECT_EQ(CurrentHero().petBattleRank, 200 + 31);

    config.saveFolder = saves.path();
    // A plain restart on the first folder loads Ann's save again, where StartAs would set up a new
    // one.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Fight(bob));
    // Bob's new rank has reached the server: 201 - 1 + 31 = 231.
    EXPECT_EQ(PetBattleSession::SelectedEnemyEntry->value().rank, 231);
    // Ann pays one for entering, 300 - 1, and her defeat costs nothing more.
    EXPECT_EQ(CurrentHero().petBattleRank, 299);
    // The server and the second folder are locals and go away before the fixture's members, so the
    // game is closed first, while both still exist.
    application.reset();
}

TEST_F(PetMatchTest, OpponentsAreFetchedOnlyWhenTooFewAreLeftOrOnRequest) {
    OpponentServer& server = UseScriptedServer();
    for (const char* uid : {"a", "b", "c", "d", "e", "f"}) server.list.push_back(Entry(uid));
    ASSERT_TRUE(StartAs("Ann", 10));
    ASSERT_TRUE(Enter());
    // A copy, because the shown list changes with the next visit.
    const auto first = shown();
    // With this material obtained, later visits cost no rank.
    CurrentSozai(Material::FreePetBattles).isFirstGot = true;
    ASSERT_TRUE(Enter());
    // Six opponents serve two visits of three, so the second visit needs no new fetch and repeats
    // nobody.
    EXPECT_EQ(server.fetches, 1);
    for (const auto& entry : shown()) EXPECT_FALSE(ContainsUid(first, entry.uid));

    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Play("tap refresh\n wait 0.5"));
    // The third visit finds none left and fetches again, and the refresh button fetches once more:
    // 1 + 1 + 1.
    EXPECT_EQ(server.fetches, 3);
    EXPECT_EQ(CurrentHero().petBattleCount, 3);
    // Only the first of the three visits was paid for: 10 - 1.
    EXPECT_EQ(CurrentHero().petBattleRank, 9);
}

TEST_F(PetMatchTest, UnsoundTeamsAreDroppedAndThePlayerIsCompensated) {
    OpponentServer& server = UseScriptedServer();
    // One repeated uid, one empty uid and one text that was never compressed; only "a" and "b" can
    // remain.
    server.list = {Entry("a"), Entry("a"), Entry(""), Entry("b"), {.uid = "garbled", .battle_data = "123456789"}};
    // Values out of range, a valid team padded with a mebibyte of spaces that compresses to very
    // little, deep nesting, and JSON whose types or numbers do not fit.
    for (const std::string& team :
         {TeamOf({.saveNumber = 99999}), TeamOf({.attribute = 5}), TeamOf({.attribute = -1}), TeamOf({.def = -1}),
          TeamOf({.actionTime = -1}), TeamOf({}) + std::string(1 << 20, ' '), std::string(4000, '['),
          std::string("null"), std::string(R"({"pets": [{"actionTime": 1e999}]})"),
          std::string(R"({"pets": [{"hpRate01": NaN}]})"), std::string(R"({"pets": [{"vit": "many"}]})")}) {
        // The list's size serves as a fresh uid, "5", "6" and so on, so a team is dropped for its
        // content and not as a duplicate.
        server.list.push_back(Entry(std::to_string(server.list.size()), team));
    }
    ASSERT_TRUE(StartAs("Ann", 10));
    EXPECT_THAT(ReadOpponents(server.list), SizeIs(2));

    ASSERT_TRUE(Enter());
    ASSERT_TRUE(ReadToTheEnd(*driver));
    ASSERT_TRUE(Play("until WaitRoom"));
    // Two sound opponents are too few to choose from, so the player is sent back with 100 coins.
    // The rank paid for entering is not returned.
    EXPECT_EQ(CurrentSlot().arenaCoin(), 100);
    EXPECT_EQ(CurrentHero().petBattleRank, 9);
}

TEST_F(PetMatchTest, ExtremeTeamsFightToAnEnd) {
    constexpr int kInt = std::numeric_limits<int>::max();
    constexpr int64_t kLong = std::numeric_limits<int64_t>::max();
    constexpr float kFloat = 3e38f;
    // The values are given by position, so they depend on the order of the fields in
    // PetBattleUnitData.
    const PetBattleUnitData giant{kLanternMoth, kInt,  kInt, kLong, kLong, kLong, kLong,  kLong,
                                  kLong,        kLong, kInt, 0,     4,     true,  kFloat, kFloat};
    PetBattleUnitData idler = giant;
    idler.actionTime = kFloat;

    OpponentServer& server = UseScriptedServer();
    server.list = {Entry("giants", TeamOf(giant)), Entry("idlers", TeamOf(idler)),
                   Entry("zeros", TeamOf({.hpRate01 = -kFloat}))};
    for (PetBattleEnemyEntry& entry : server.list) {
        // Looks like markup and like format placeholders, and is far too long for a card. It must
        // reach the screen as plain text, without being formatted again.
        entry.name = "<size=9999>{0}{9}\n" + std::string(2000, 'W');
        entry.myimage = -kInt;
        entry.rank = entry.uid == "zeros" ? -kInt : kInt;
    }
    ASSERT_TRUE(StartAs("Ann", 10));
    for (const char* uid : {"giants", "idlers", "zeros"}) {
        ASSERT_TRUE(Enter());
        EXPECT_THAT(ObserveGame().texts, Contains(StartsWith("<size=9999>{0}")));
        ASSERT_TRUE(Fight(uid));
    }
    // Three visits cost 3 and the battles bring 2 in all, although the opponents' ranks lie at the
    // ends of int.
    EXPECT_EQ(CurrentHero().petBattleRank, 10 - 3 + 2);
}

TEST_F(PetMatchTest, PetsKeepTheirPlacesAndOnlyTheFirstThreeFight) {
    ASSERT_TRUE(StartAs("Ann", 0));
    // Neither -1 nor 99999 yields a fighter, and the gaps are not closed up: the last pet stays at
    // place 4.
    CurrentHero().soubiPresets[0].setPetList = {-1, kMossWolf, 99999, -1, kDewdrop};
    CurrentSlot().enemySaveDataList[kMossWolf].petExpM = 1;
    CurrentSlot().enemySaveDataList[kMossWolf].petExpE = 99;

    const PetBattleData team = PetBattleDataFactory::CreateFromCurrentSave();
    ASSERT_TRUE(team.Find(4));
    EXPECT_EQ(team.Find(4)->level, 1);
    const auto fighters = ArenaPetTeamFactory::CreateFromPetBattleData(team, 0, 3);
    // Places 0 to 2 hold only the wolf, and the pet at place 4 does not move up to join it.
    ASSERT_THAT(fighters, SizeIs(1));
    EXPECT_EQ(fighters[0].unitData.level, 100);
    EXPECT_GT(fighters[0].unitData.atk, fighters[0].unitData.intelligence);
}

}  // namespace
}  // namespace vask
