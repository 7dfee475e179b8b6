/*
 * Takes the game from its start through the title into a slot, then puts trouble in the way: a
 * damaged table, a save folder already in use and a write that cannot succeed. Tests that alter
 * the config do so before Restart, which starts a new game from it. Each failure is checked by
 * what the player is told and by what is left behind, such as unloaded tables or unchanged files.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "base/store/FolderLock.h"
#include "engine/scene/Stage.h"
#include "model/persistence/SaveFiles.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "shell/panel/AndroidBackKey.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public GameTest, public Tracked {};

TEST_F(StartUpTest, ANewPlayerGetsFromTheTitleToTheFirstScene) {
    config.engine.language = "fr";  // One that the game has no texts in.
    ASSERT_TRUE(Restart());
    EXPECT_EQ(ActiveSceneName(), "Title");
    // The title does without the tables; the login below is what loads them.
    EXPECT_FALSE(ResourcesMaster::Get().isLoaded);

    ASSERT_TRUE(Play("login 0"));
    EXPECT_TRUE(ResourcesMaster::Get().isLoaded);
    EXPECT_FALSE(ObserveGame().frozen);
    EXPECT_THAT(ObserveGame().open, IsEmpty());

    // A second start has only the disk to go by, so the flag checked next must have been saved
    // during the first run.
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(SaveData::Instance().isKiyakuBool);
    ASSERT_TRUE(Play("login 2"));
    EXPECT_EQ(SaveData::Instance().loginSlotNum, 2);
}

TEST_F(StartUpTest, ASlotChosenAfterAReturnToTheTitleStartsAfresh) {
    using Change = SlotSession::Change;
    std::vector<Change> changes;
    SlotSession::changed.Connect(this, [&](Change change) { changes.push_back(change); });
    ASSERT_TRUE(LogIn(0));
    // Leaves a panel open on purpose, so that the return to the title has something to clear away.
    ShowNotice("left open");
    ASSERT_THAT(ObserveGame().open, ElementsAre("CautionPanel"));

    SlotSession::LeaveForTitle();
    ASSERT_TRUE(Play("until Title"));
    // Nothing of the first slot may outlast the return: no freeze, no common canvas and no entry
    // in the back key's list, which would otherwise act on a panel that is gone.
    EXPECT_FALSE(IsFrozen());
    EXPECT_FALSE(CommonCanvas::IsPresent());
    EXPECT_THAT(AndroidBackKey::Instance->closeActionList(), IsEmpty());

    ASSERT_TRUE(Play("login 1"));
    EXPECT_TRUE(CurrentSlot().isFirstInited);
    EXPECT_TRUE(CommonCanvas::IsPresent());
    EXPECT_THAT(ObserveGame().open, IsEmpty());
    // One pair for the slot that was left and a lone Began for the one still in play.
    EXPECT_THAT(changes, ElementsAre(Change::Began, Change::Ended, Change::Began));
}

TEST_F(StartUpTest, ADamagedTableIsNamedToThePlayerAndLeadsBackToTheTitle) {
    namespace fs = std::filesystem;
    // The damage is done to a copy, so the assets that other tests read stay whole.
    const TempFolder copy;
    const fs::path table = copy.path() / "Table/vaskholm - magic_data.csv";
    fs::copy(config.engine.assetsFolder, copy.path(), fs::copy_options::recursive);
    // Opening the stream empties the file, and the unnamed stream closes at the end of this
    // statement, so the game finds a table holding just this word.
    std::ofstream(table) << "damaged";
    config.engine.assetsFolder = copy.path();
    ASSERT_TRUE(Restart());

    EXPECT_THAT(LogIn().message(), HasSubstr("magic_data"));
    // Takes the expected error out of the log before the scripted wait below, which would end at
    // it.
    EXPECT_THAT(log.Take(LogLevel::Error), testing::SizeIs(1));
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("magic_data")));
    EXPECT_FALSE(ResourcesMaster::Get().isLoaded);
    EXPECT_TRUE(Play("back\n until Title"));
}

TEST_F(StartUpTest, ASecondCopyOnTheSameSavesRefusesToStartAndSaysWhyInThePlayersLanguage) {
    EXPECT_FALSE(FolderLock::Take(saves.path())) << "the running copy keeps others out";
    // The running game holds the lock on the folder, so it has to be gone before the test can take
    // that lock itself.
    ASSERT_TRUE(driver->Quit());
    driver.reset();
    application.reset();
    // Maps each file's name to its contents, so a file that is added, removed or rewritten by a
    // refused start shows up as a difference.
    const auto files = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
            contents[entry.path().filename()] = saves.Read(entry.path().filename().string());
        }
        return contents;
    };
    const auto before = files();
    const FolderLock other = *FolderLock::Take(saves.path());  // Stands for a copy in another process.

    const std::pair<const char*, const char*> languages[] = {{"en", "already running"}, {"ja", "もう起動"}};
    for (const auto& [language, words] : languages) {
        config.engine.language = language;
        const testing::AssertionResult started = Restart();
        ASSERT_FALSE(started);
        EXPECT_THAT(started.message(), AllOf(HasSubstr(words), HasSubstr(saves.path().string())));
        EXPECT_EQ(files(), before);
    }
}

TEST_F(StartUpTest, AFailedSaveIsToldEvenAcrossAChangeOfMap) {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Play("wait 2"));
    // A folder that is not empty stands where the temporary file belongs: it can't be opened as a
    // file, nor removed as an empty folder could be.
    const std::filesystem::path obstacle = saves.path() / SaveFiles::kTemporary;
    std::filesystem::create_directories(obstacle / "inside");

    Hub().GoToNextMap("Home");
    (void)driver->Step();
    SavePersistence::Get().FinishWrites();  // The disk is the writer's, and its failure is told once it is done.
    EXPECT_THAT(log.Take(LogLevel::Error), Contains(HasSubstr("could not be saved")));
    // The new map may save again within the second, and that fails too while the obstacle stands: it is stepped by
    // hand, since a scripted wait ends at the first logged error.
    for (int frame = 0; frame < 60; ++frame) (void)driver->Step();
    SavePersistence::Get().FinishWrites();
    // Each also holds for an empty list, so this passes whether or not the new map tried to save
    // again.
    EXPECT_THAT(log.Take(LogLevel::Error), Each(HasSubstr("could not be saved")));
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("could not be saved")));
    std::filesystem::remove_all(obstacle);
}

}  // namespace
}  // namespace vask
