#include "ServiceTest.h"
#include "base/codec/Base64.h"
#include "base/math/SecureRandom.h"
#include "protocol/PetBattleData.h"

namespace vask {
namespace {

using enum ServiceStatus;
using testing::ElementsAre;

FormFields Record(const std::string& id, const std::string& floor, const std::string& time) {
    return {{"uid", id}, {"name", "勇者'); --"}, {"myimage", "2"},    {"petimage", "-1"},
            {"bc", "0"}, {"mugenrank", floor},   {"mugentime", time}, {"version", "28"}};
}

FormFields Team(const std::string& id, int rank) {
    return {{"uid", id},      {"name", "Hero"},  {"rank", std::to_string(rank)},
            {"myimage", "0"}, {"version", "28"}, {"battle_data", JsonCompressor::CompressJson(R"({"pets":[{}]})")}};
}

class GameServiceTest : public ServiceTest {
protected:
    std::string Ranking() {
        return Get(Endpoint::kRankingGet, {{"version", "28"}, {"lang", "22"}, {"rank", "-1"}}).text;
    }

    PetBattleEnemyListResponse Opponents(int rank) {
        return Read<PetBattleEnemyListResponse>(
            Get(Endpoint::kPetBattleEnemyGet, {{"uid", "me"}, {"rank", std::to_string(rank)}, {"version", "28"}}));
    }
    std::vector<int> OpponentRanks(int rank) {
        std::vector<int> ranks;
        for (const PetBattleEnemyEntry& entry : Opponents(rank).list) ranks.push_back(entry.rank);
        return ranks;
    }
};

TEST_F(GameServiceTest, RanksEachPlayersBestByFloorThenTime) {
    for (const FormFields& run :
         {Record("a", "5", "90.000"), Record("a", "5", "12.500"), Record("a", "5", "40.000"), Record("a", "4", "1.000"),
          Record("b", "5", "9.000"), Record("c", "1", "2.000"), Record("c", "6", "500.000")}) {
        ASSERT_EQ(Post(Endpoint::kRankingPost, run), Ok);
    }
    std::vector<std::string> rows;
    for (const auto& row : Read<std::vector<ServerRankingData>>({Ok, Ranking()})) {
        rows.push_back(fmt::format("{} {} {:.1f}", row.uid, row.mugenrank, row.mugentime));
        EXPECT_EQ(row.name, "勇者'); --");
        EXPECT_EQ(row.petimage, -1);
    }
    EXPECT_THAT(rows, ElementsAre("c 6 500.0", "b 5 9.0", "a 5 12.5"));
}

TEST_F(GameServiceTest, HouseTeamsFillTheListUntilThereAreThreeOtherPlayers) {
    EXPECT_FALSE(Opponents(0).found);
    folder.Write("house-teams.json", R"([{"name": "House A", "rank": 0, "pets": [{}]},
        {"name": "House B", "rank": 40, "pets": [{"saveNumber": 7}]}, {"name": "House C", "rank": 90, "pets": [{}]},
        {"name": "House D", "rank": 900, "pets": [{}]}])");
    Restart();
    ASSERT_EQ(Post(Endpoint::kPetBattlePost, Team("me", 50)), Ok);
    EXPECT_THAT(OpponentRanks(50), ElementsAre(40, 90, 0));
    const auto house = Read<PetBattleData>({Ok, *JsonCompressor::DecompressJson(Opponents(50).list[0].battle_data)});
    EXPECT_EQ(house.Find(0)->saveNumber, 7);
    EXPECT_FALSE(house.Find(1));

    ASSERT_EQ(Post(Endpoint::kPetBattlePost, Team("p0", 5000)), Ok);
    EXPECT_THAT(OpponentRanks(50), ElementsAre(5000, 40, 90));
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Post(Endpoint::kPetBattlePost, Team(fmt::format("p{}", i), i * 3)), Ok);
    EXPECT_THAT(OpponentRanks(50), ElementsAre(51, 48, 54, 45, 57, 42, 60, 39, 63, 36, 66, 33));
}

TEST_F(GameServiceTest, AFaultInTheHouseTeamsIsNamed) {
    folder.Write("house-teams.json", R"([{"name": "Crowd", "pets": [{}, {}, {}, {}, {}, {}]}])");
    EXPECT_THAT(GameService::Open(options()).error().message, testing::HasSubstr("Crowd"));
}

TEST_F(GameServiceTest, TheArenaOpponentIsTheNearestOtherPlayer) {
    const auto opponent = [this](const char* floor) {
        return Read<ArenaEnemyResponse>(Get(Endpoint::kArenaEnemyGet, {{"uid", "me"}, {"mugenrank", floor}}));
    };
    ASSERT_EQ(Post(Endpoint::kNewProfilePost, Profile("me", Save("", 10))), Ok);
    EXPECT_FALSE(opponent("10").found);
    ASSERT_EQ(Post(Endpoint::kNewProfilePost, Profile("low", Save("", 8))), Ok);
    ASSERT_EQ(Post(Endpoint::kProfilePost, Profile("high", Save("", 20))), Ok);
    ASSERT_EQ(Post(Endpoint::kEndRankPost, {{"uid", "high"}, {"mugenrank", "10"}}), Ok);
    EXPECT_EQ(opponent("10").uid, "low");
    EXPECT_EQ(opponent("15").mugenrank, 20);
}

TEST_F(GameServiceTest, AnAddressThatFloodsUploadsIsHeldToItsShareOfTheDisk) {
    const std::string bulky = JsonCompressor::CompressJson(
        fmt::format(R"({{"saveSlots":[],"noise":"{}"}})", EncodeBase64(SecureRandomBytes(300'000))));
    const FormFields run = Record("r", "5", "1");
    int stored = 0;
    while (stored < 100 && Post(Endpoint::kNewProfilePost, Profile(fmt::format("p{}", stored), bulky)) == Ok) {
        ++stored;
    }
    const int64_t uploaded = stored * static_cast<int64_t>(EncodeForm(Profile("p0", bulky)).size());
    EXPECT_LE(uploaded, ServiceLimits{}.uploadBytes);
    EXPECT_GT(uploaded, ServiceLimits{}.uploadBytes * 9 / 10);

    client = "2001:db8:1:2::1";
    EXPECT_EQ(Post(Endpoint::kRankingPost, run), Ok);
    client = "192.0.2.1";
    now += ServiceLimits::kSeconds;
    EXPECT_EQ(Post(Endpoint::kProfilePost, Profile("p0", bulky)), Ok);
}

TEST_F(GameServiceTest, ABadRequestIsRefusedAndChangesNothing) {
    const std::string run = EncodeForm(Record("a", "5", "1"));
    const auto post = [](std::string_view path, std::string fields) {
        return ServiceRequest{true, std::string(path), std::move(fields)};
    };
    const auto withSave = [&](const std::string& save) {
        return post(Endpoint::kProfilePost, EncodeForm(Profile("a", save)));
    };
    FormFields brokenTeam = Team("a", 1);
    brokenTeam.back().second = JsonCompressor::CompressJson(R"({"pets":[3]})");

    const std::pair<ServiceRequest, ServiceStatus> cases[] = {
        {post("/Vask/other.php", run), NotFound},
        {{false, std::string(Endpoint::kRankingPost), run}, WrongMethod},
        {post(Endpoint::kRankingPost, run + "&x=" + std::string(kMaxRequestBytes, 'x')), TooLarge},
        {post(Endpoint::kRankingPost, run + "&x=%z"), Malformed},
        {post(Endpoint::kRankingPost, run + "&uid=b"), Malformed},
        {post(Endpoint::kRankingPost, "uid=a"), Malformed},
        {post(Endpoint::kRankingPost, EncodeForm(Record("house#1", "5", "1"))), Malformed},
        {post(Endpoint::kRankingPost, EncodeForm(Record("a", "99999999999", "1"))), Malformed},
        {post(Endpoint::kRankingPost, EncodeForm(Record("a", "5", "nan"))), Malformed},
        {post(Endpoint::kRankingPost, EncodeForm(Record("a", "5", "-1"))), Malformed},
        {post(Endpoint::kPetBattlePost, EncodeForm(brokenTeam)), Malformed},
        {post(Endpoint::kTakeOverPost, "pass=secret234&uid=a&savedata=AAAA&version=28"), Malformed},
        {withSave(JsonCompressor::CompressJson("[]")), Malformed},
        {withSave(JsonCompressor::CompressJson("{}" + std::string(Form::kLargestSave, ' '))), Malformed},
        {withSave(JsonCompressor::CompressJson(R"({"a":1} {})")), Malformed},
    };
    const std::string before = folder.Read("server.db-wal");
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(service->Handle(request).status, status) << request.path << ' ' << request.fields.substr(0, 200);
    }
    EXPECT_TRUE(folder.Read("server.db-wal") == before);
}

}  // namespace
}  // namespace vask
