#include "base/store/FileStore.h"
#include "model/persistence/SaveFiles.h"
#include "model/persistence/SaveJson.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "support/DiskRefusals.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Enough for the game to tell of a write that has ended.
constexpr int kFramesToTell = 10;

/// The words of the notice in each language.
const std::pair<const char*, const char*> kLanguages[] = {{"en", "could not be saved"},
                                                          {"ja", "セーブできませんでした"}};

/// The game in a forked copy of the test, on a save folder that the copy may make refuse writes.
class SaveFailureNoticeTest : public GameTest {
protected:
    void SetUp() override {}  // Each copy starts a game of its own: the writer's thread would not survive the fork.

    /// A player's own change that saves: the settings save as they close.
    testing::AssertionResult ToggleSetting(const std::string& toggle) {
        return Play("tap settings\n tap " + toggle + "\n tap close");
    }

    /// Waits for the writer, as a slow disk would, and steps until the game has told what came of it. A scripted
    /// wait would not do, since it ends at a logged error.
    std::vector<std::string> StepUntilWritten() {
        (void)SavePersistence::Get().store();
        std::vector<std::string> errors;
        for (int frame = 0; frame < kFramesToTell && errors.empty(); ++frame) {
            (void)driver->Step();
            errors = log.Take(LogLevel::Error);
        }
        return errors;
    }

    std::string Saved(const std::string& file) const { return saves.Read(file); }

    /// The slot in play of the main save on the disk, once the writer is done.
    SaveSlot SlotOnDisk() {
        SavePersistence::Get().FinishWrites();
        FileStore store(saves.path());
        const std::optional<std::string> json = store.Load(SaveFiles::kMain, SaveFiles::kKey).ValueOr(std::nullopt);
        Result<SaveData> read = ReadSave(json.value_or(""));
        EXPECT_TRUE(read) << "the main save is unreadable";
        return read ? read->slotInPlay() : SaveSlot();
    }

    /// One refused save and the next, allowed, in the language of `config`.
    void RefuseAndAllow(const DiskRefusal& refusal, const std::string& words) {
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));  // Past the second in which a save after the login would be put off.
        const SaveSlot before = SlotOnDisk();
        const std::string main = Saved(SaveFiles::kMain), backup = Saved(SaveFiles::kBackup);

        refusal.refuse(saves.path());
        ASSERT_TRUE(ToggleSetting("effectToggle"));
        EXPECT_THAT(StepUntilWritten(), ElementsAre(HasSubstr("the game could not be saved")));
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(words)));
        ASSERT_TRUE(Play("wait 7"));  // It stays for six seconds.
        EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr(words)))) << "the notice goes away by itself";
        EXPECT_TRUE(Saved(SaveFiles::kMain) == main) << "the main save changed";
        EXPECT_TRUE(Saved(SaveFiles::kBackup) == backup) << "the backup changed";

        refusal.allow(saves.path());
        ASSERT_TRUE(ToggleSetting("sozaiMessageToggle"));
        EXPECT_THAT(StepUntilWritten(), IsEmpty());
        EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr(words))));
        const SaveSlot after = SlotOnDisk();
        EXPECT_EQ(after.isEffect, !before.isEffect) << "the refused change is written with the next";
        EXPECT_EQ(after.isSozaiMessage, !before.isSozaiMessage);
        EXPECT_TRUE(Saved(SaveFiles::kBackup) == main) << "the last save became the backup";
    }
};

TEST_F(SaveFailureNoticeTest, ARefusedSaveIsShownToThePlayerUntilItFadesAndTheNextSaveGoesThrough) {
    ForEachRefusal(saves.path(), [&](const DiskRefusal& refusal) {
        for (const auto& [language, words] : kLanguages) {
            SCOPED_TRACE(language);
            config.engine.language = language;
            RefuseAndAllow(refusal, words);
            if (HasFatalFailure()) return;
        }
    });
}

}  // namespace
}  // namespace vask
