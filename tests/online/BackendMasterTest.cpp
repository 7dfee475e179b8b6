/*
 * Drives the game's online calls against a scripted server and checks three things: the request as
 * sent, the result reported to the caller and the effect on the save. A test sets an answer, makes
 * a call, may look at the form at once, and then settles, which runs the frames in which the
 * answer arrives. The last test clears the server address and uses the built-in server instead.
 */
#include "online/BackendMaster.h"

#include "base/json/JsonWriter.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"
#include "protocol/JsonCompressor.h"
#include "protocol/PetBattleData.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace vask {
namespace {

using enum ServerResult;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class BackendMasterTest : public GameTest, public Tracked {
protected:
    // The address and the transport have to be in the config before SetUp restarts the game with
    // them.
    BackendMasterTest() {
        config.serverAddress = "https://server.test/";
        config.engine.httpTransport = server;
    }

    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { save.userId = "abc123abc123"; }));
        // Answers to requests made at the start arrive here, and their results are thrown away, so
        // a test begins with an empty list.
        Settle();
    }

    // The answer stays in force for later requests until another one replaces it.
    void Answer(std::string text, int status = 200) {
        server->answer = HttpResponse::Answered(status, std::move(text));
    }

    BackendMaster::Done Note() {
        return {this, [this](ServerResult result) { results_.push_back(result); }};
    }

    /// Lets the answers arrive, and gives what was reported.
    std::vector<ServerResult> Settle() {
        EXPECT_TRUE(driver->Wait(0.1f));
        // Taking the list also empties it, so each call gives the results reported since the one
        // before.
        return std::exchange(results_, {});
    }

    /// The last form as it travels, with "_" for its long compressed field.
    std::string SentForm() const {
        // Works on a copy, so the recorded form stays as it was sent. The compressed fields are
        // replaced because their text is unwieldy to compare, but one that cannot be decompressed
        // shows up as "bad".
        FormFields form = server->lastForm;
        for (auto& [name, value] : form) {
            if (name == "savedata" || name == "battle_data")
                value = JsonCompressor::DecompressJson(value) ? "_" : "bad";
        }
        return EncodeForm(form);
    }

    static BackendMaster& backend() { return *BackendMaster::Instance; }
    static SaveData& save() { return SaveData::Instance(); }

    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();

private:
    std::vector<ServerResult> results_;
};

// Wraps a save the way the server delivers it: a JSON array with one entry, whose savedata field
// holds the compressed JSON.
std::string TakeOverAnswer(std::string_view saveJson) {
    return ToJson(std::vector{ServerSaveData{.savedata = JsonCompressor::CompressJson(saveJson)}});
}

TEST_F(BackendMasterTest, TheTimeTellsABusyServerFromNoServer) {
    // A server that answers without a usable time gives 0, and one that cannot be reached gives
    // -1. The status counts before the body, so "12" with a 503 is still 0. Negative numbers and
    // the largest 64-bit value are refused, while a trailing line break is accepted.
    const std::pair<HttpResponse, int64_t> cases[] = {
        {HttpResponse::Answered(200, "4000000000\n"), 4'000'000'000},
        {HttpResponse::Answered(200, "<html>"), 0},
        {HttpResponse::Answered(200, "-1"), 0},
        {HttpResponse::Answered(200, "9223372036854775807"), 0},
        {HttpResponse::Answered(503, "12"), 0},
        {HttpResponse::Answered(404, "12"), 0},
        {HttpResponse::Unreachable("No network"), -1},
    };
    for (const auto& [answer, expected] : cases) {
        std::vector<int64_t> times;
        server->answer = answer;
        backend().GetTimeData({this, [&](int64_t time) { times.push_back(time); }});
        Settle();
        EXPECT_THAT(times, ElementsAre(expected)) << answer.text;
    }
}

TEST_F(BackendMasterTest, TheProfileIsNewUntilAnUploadSucceeds) {
    ASSERT_TRUE(LogIn());
    save().saveSlots[0].userName = "A&B";
    save().saveSlots[0].mugenMaxLevel = 7;
    // Larger than 32 bits can hold, and set in the second slot, as the play time is in the third.
    // Both must turn up in the form, so the upload looks beyond the first slot.
    save().saveSlots[1].kiroku.totalGold = 5'000'000'000;
    save().saveSlots[2].kiroku.totalPlayTime = 1234.5f;
    save().userGroupNum = 8192;
    save().homeBackCount = 3;
    save()._crystal = 4;
    save()._freeCrystal = 5;

    Answer("", 503);
    backend().SendMyData(Note());
    // The form can be read before Settle because the request goes out during the call, and just
    // the answer waits for later frames. The group is 7 because 8192 lies above 7168, where the
    // last segment begins.
    EXPECT_EQ(
        SentForm(),
        "uid=abc123abc123&name=A%26B&savedata=_&group=7&attribute=0&crystal=4&freecrystal=5&kakincount=0&language=10"
        "&version=28&bc=0&pcount=3&endrank=7&playtime=1234.5&sozai=0&gold=5000000000&arenacoin=0&apc=0&monster=0"
        "&boss=0&damage=0&magicdamage=0&mpc=0");
    EXPECT_THAT(Settle(), ElementsAre(Failed));
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("HTTP status 503")));

    Answer("ok");
    // The failed upload above left the profile new, so the first success still goes to the "new"
    // address. The second upload then goes to the ordinary one.
    for (const std::string path : {"UserData_ver0/newmydata_post.php", "UserData_ver23/mydata_post.php"}) {
        backend().SendMyData(Note());
        EXPECT_THAT(Settle(), ElementsAre(Success));
        EXPECT_EQ(server->lastUrl, "https://server.test/Vask/" + path);
    }
}

TEST_F(BackendMasterTest, AFailedTakeOverGivesTheDaysTryBack) {
    Answer("", 500);
    backend().SendSaveData(Note());
    // The try is counted when the request leaves, before its outcome is known. The failure then
    // sets the count back to 0 and the day of the last transfer to yesterday.
    EXPECT_EQ(save().hikitugiCount, 1);
    EXPECT_THAT(Settle(), ElementsAre(Failed));
    EXPECT_EQ(SentForm(), "pass=" + save().password + "&uid=abc123abc123&savedata=_&version=28");
    EXPECT_EQ(save().password.size(), 9u);
    EXPECT_EQ(save().hikitugiCount, 0);
    EXPECT_EQ(save().beforeTransfarDay, TimeStamper::Instance->GetNowDay() - 1);
}

TEST_F(BackendMasterTest, OnlyAWholeFetchedSaveReplacesTheLiveOne) {
    const std::string before = SaveData::GetJson();
    // The cases get further step by step: no array, an empty array, no JSON, a field that does not
    // decompress, a save without content, and a save with good fields ahead of a banCount of the
    // wrong type. The last one would show in the comparison if fields were taken over before the
    // whole save had been read.
    for (const std::string& answer :
         {std::string("null"), std::string("[]"), std::string("<html>"), std::string(R"([{"savedata": "AAAA"}])"),
          TakeOverAnswer("{}"), TakeOverAnswer(R"({"saveSlots": [{"_gold": 9}], "userId": "x", "banCount": []})")}) {
        Answer(answer);
        backend().GetSaveData(Note(), "p&q", "x y");
        EXPECT_THAT(Settle(), ElementsAre(Unusable)) << answer;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole saves.
        EXPECT_TRUE(SaveData::GetJson() == before) << answer;
    }
    EXPECT_THAT(server->lastUrl, testing::EndsWith("savedata_get.php?pass=p%26q&uid=x%20y&version=28"));

    // A slot number of 99 is out of range, yet the save is accepted and CurrentSlot() still finds
    // the slot with the 9 gold.
    Answer(TakeOverAnswer(R"({"saveSlots": [{"_gold": 9}], "userId": "x", "password": "p", "loginSlotNum": 99})"));
    backend().GetSaveData(Note(), "p", "x");
    EXPECT_THAT(Settle(), ElementsAre(Success));
    EXPECT_EQ(CurrentSlot().gold(), 9);
    backend().SendSavedData();
    // The confirmation carries the password and id from the save just taken over, not those the
    // game had before.
    EXPECT_EQ(SentForm(), "pass=p&uid=x&complete=1");
}

TEST_F(BackendMasterTest, OnlyTheFirstSlotCompetes) {
    CurrentSlot().GetMugenSaveData(4).bestTime = 12.5f;
    backend().SendRankingData(Note(), 4);
    EXPECT_EQ(SentForm(), "uid=abc123abc123&name=&myimage=0&petimage=-1&bc=0&mugenrank=4&mugentime=12.500&version=28");
    backend().SendPetBattleData(Note(), {}, 6);
    EXPECT_EQ(SentForm(), "uid=abc123abc123&name=&rank=6&myimage=0&version=28&battle_data=_");
    EXPECT_THAT(Settle(), ElementsAre(Success, Success));

    save().loginSlotNum = 1;
    // Cleared so that an address left from the requests above cannot pass for a new one.
    server->lastUrl.clear();
    backend().SendRankingData(Note(), 4);
    backend().SendPetBattleData(Note(), {}, 6);
    // In the second slot the calls return without a request, and the callback is not run either,
    // so a caller must not wait for a result there.
    EXPECT_THAT(Settle(), testing::IsEmpty());
    EXPECT_EQ(server->lastUrl, "");
}

TEST_F(BackendMasterTest, OpponentsCountOnlyWhenThereAreSome) {
    const std::tuple<std::string, int, ServerResult, bool> cases[] = {
        {R"({"ok": true, "found": true, "list": [{"uid": "x"}]})", 200, Success, true},
        {R"({"ok": true, "found": true, "list": []})", 200, Unusable, true},
        {"<html>", 200, Unusable, false},
        {"", 503, Failed, false},
    };
    for (const auto& [text, status, result, hasAnswer] : cases) {
        std::vector<std::pair<ServerResult, bool>> reports;
        Answer(text, status);
        backend().GetPetBattleEnemyList(
            {this, [&](ServerResult code, auto* answer) { reports.emplace_back(code, answer != nullptr); }}, 3);
        // The callback writes to the local list by reference, so the answer has to arrive before
        // this round ends.
        Settle();
        EXPECT_THAT(reports, ElementsAre(std::pair(result, hasAnswer))) << text;
    }
}

TEST_F(BackendMasterTest, TheBuiltInServerTakesEveryUploadAndKeepsTheRanking) {
    config.serverAddress.clear();
    ASSERT_TRUE(RestartWithSave());
    PetBattleData team;
    team.pets[0].emplace().level = 1;
    CurrentSlot().GetMugenSaveData(4).bestTime = 12.5f;
    backend().SendMyData(Note());
    backend().SendRankingData(Note(), 4);
    backend().SendPetBattleData(Note(), team, 1);
    backend().SendSaveData(Note());
    EXPECT_THAT(Settle(), ElementsAre(Success, Success, Success, Success));

    // The restart shows that the ranking was stored and not merely held in memory.
    ASSERT_TRUE(Restart());
    backend().GetRankingData(Note());
    ASSERT_THAT(Settle(), ElementsAre(Success));
    EXPECT_THAT(*backend().rankingList, ElementsAre(testing::Field(&ServerRankingData::mugentime, 12.5)));
}

}  // namespace
}  // namespace vask
