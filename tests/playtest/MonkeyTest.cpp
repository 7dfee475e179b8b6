#include "playtest/monkey/Monkey.h"

#include "engine/scene/Stage.h"
#include "menus/items/UseItemPanel.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "playtest/monkey/SaveChecks.h"
#include "playtest/monkey/ScreenChecks.h"
#include "playtest/monkey/WrittenSaveCheck.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/panel/AndroidBackKey.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SaveChecksTest, FindsNegativeAmountsWhereverTheyStandButSparesEmptyChoices) {
    SaveData save;
    (void)save.saveSlots[0].GetQuestSaveData(2);  // Quests that have drawn no species yet.
    save.saveSlots[0].enemySaveDataList.emplace_back().beforeDeathTime = -21'600;  // Never fell, and hurried by 6 h.
    EXPECT_THAT(FindNegativeAmounts(save), IsEmpty()) << "a new save leaves its choices at -1";
    save.saveSlots[1]._gold = std::numeric_limits<int64_t>::min();
    save.saveSlots[2].kiroku.totalPlayTime = -0.5f;
    save.saveSlots[0].shortCutList[3] = -2;
    save.saveSlots[0].sozaiDataList[7].haveAmount = -1;
    save._freeCrystal = -1;
    EXPECT_THAT(FindNegativeAmounts(save),
                ElementsAre("saveSlots[0].sozaiDataList[7].haveAmount = -1", "saveSlots[0].shortCutList[3] = -2",
                            "saveSlots[1]._gold = -9223372036854775808", "saveSlots[2].kiroku.totalPlayTime = -0.5",
                            "_freeCrystal = -1"));
}

class ScreenChecksTest : public GameTest {
protected:
    static Status CheckAll() {
        Status status = CheckFrozenHasCause();
        if (status) status = CheckNoOverlayLeft();
        return status ? CheckBackKeyStack() : status;
    }
};

TEST_F(ScreenChecksTest, EachCheckFindsTheFaultItIsFor) {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(CheckAll());
    EXPECT_TRUE(CheckLiveSaveRoundTrip());

    CommonCanvas::isSomeThingPanelOpen = true;
    EXPECT_FALSE(CheckFrozenHasCause());
    CommonCanvas::isSomeThingPanelOpen = false;

    Hub().loadingPanel->object().Show();
    EXPECT_FALSE(CheckNoOverlayLeft());
    Hub().loadingPanel->object().Hide();

    Hub().useItemPanel->PanelInit();
    ASSERT_TRUE(CheckAll()) << "an open screen holds the field and has its entry";
    AndroidBackKey::DeleteActionList();
    EXPECT_FALSE(CheckBackKeyStack());
    AndroidBackKey::Instance->Push({Hub().useItemPanel.get(), &Panel::SelfClose});
    Hub().useItemPanel->object().Hide();
    EXPECT_FALSE(CheckBackKeyStack()) << "an entry for a screen that cannot be seen";
}

class WrittenSaveCheckTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Save());  // So that there is a backup to keep.
    }

    /// Saves are told apart by their `homeBackCount`.
    static testing::AssertionResult Save() {
        ++SaveData::Instance().homeBackCount;
        const Status saved = SavePersistence::Get().SaveImmediate();
        return saved ? testing::AssertionSuccess() : testing::AssertionFailure() << saved.error().message;
    }

    static std::string FailureOf(const Status& status) { return status ? "" : status.error().message; }
};

TEST_F(WrittenSaveCheckTest, FindsAMainSaveOnTheDiskThatIsNotTheLastOneHandedOver) {
    WrittenSaveCheck check(saves.path());
    EXPECT_TRUE(check.Check()) << "nothing was handed over";
    ASSERT_TRUE(Save());
    EXPECT_TRUE(check.Check());

    ASSERT_TRUE(Save());
    saves.Write(SaveFiles::kMain, saves.Read(SaveFiles::kBackup));  // As if the last write never reached the disk.
    EXPECT_TRUE(check.Check()) << "the writer may yet be at it";
    ASSERT_TRUE(Play(fmt::format("wait {}", WrittenSaveCheck::kPatienceSeconds + 0.5)));
    EXPECT_THAT(FailureOf(check.Check()), HasSubstr("the main save on the disk is not the last one written"));
}

TEST_F(WrittenSaveCheckTest, FindsABackupThatIsNotTheMainSaveBeforeTheLastWrite) {
    WrittenSaveCheck check(saves.path());
    ASSERT_TRUE(Save());
    saves.Write(SaveFiles::kBackup, saves.Read(SaveFiles::kMain));
    EXPECT_THAT(FailureOf(check.Check()), HasSubstr("the backup on the disk is none of the saves before the last"));
}

struct Start {
    const char* save;
    const char* language;
    uint64_t seed;

    friend void PrintTo(const Start& start, std::ostream* out) {
        *out << start.save << " in " << start.language << ", seed " << start.seed;
    }
};

class MonkeyTest : public testing::TestWithParam<Start> {};

TEST_P(MonkeyTest, PlaysAFewMinutesWithoutAFault) {
    const TempFolder saves;
    const Start start = GetParam();
    Options options{.seed = start.seed, .command = "monkey", .argument = "2", .from = start.save};
    options.game = {.saveFolder = saves.path(), .language = start.language};
    Result<ApplicationConfig> config = Configure(options.game);
    ASSERT_TRUE(config);
    config->engine.seed = options.seed;
    const Status played = RunMonkey(*config, options);
    EXPECT_TRUE(played) << played.error().message;
    EXPECT_TRUE(std::filesystem::is_empty(saves.path())) << "a prepared save keeps to a folder of its own";
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyTest,
                         testing::Values(Start{"new", "ja", 4}, Start{"mid", "en", 5}, Start{"max", "ja", 6}),
                         [](const auto& test) { return std::string(test.param.save); });

}  // namespace
}  // namespace vask
