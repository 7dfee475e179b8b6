/*
 * Saves to a real folder that is made to refuse writes, and checks that a refusal is reported and
 * leaves the save and its backup as they were. Each refusal goes through the same course: two good
 * saves, a refused one, a new start while the disk still refuses, another refused save, and a good
 * one once writing is allowed again.
 */
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "support/DiskRefusals.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Saves are told apart by their `homeBackCount`.
class SaveDiskTest : public EngineTest, public Tracked {
protected:
    void StartAgain() {
        // The old writer has to be gone before the next run starts on the same folder.
        persistence.reset();
        Restart();
        ASSERT_TRUE(persistence.emplace(folder.path()).Start());
        persistence->writeFailed.Connect(this, [this](const Error&) { ++failures; });
    }

    /// As the game saves after a change, and then waits out the second in which no other write may start.
    void Save(int version) {
        SaveData::Instance().homeBackCount = version;
        SaveData::Save();
        StepSeconds(1.1);
        // The write runs behind the game, so its outcome is certain only after this wait.
        persistence->FinishWrites();
    }

    TempFolder folder;
    std::optional<SavePersistence> persistence;
    int failures = 0;
};

TEST_F(SaveDiskTest, ARefusedWriteIsToldAndLosesNothingAlreadySaved) {
    ForEachRefusal(folder.path(), [&](const DiskRefusal& refusal) {
        StartAgain();
        Save(1);
        // The second save moves the first into the backup, so both files hold something that could
        // be lost.
        Save(2);
        ASSERT_EQ(failures, 0);
        const std::string main = folder.Read(SaveFiles::kMain), backup = folder.Read(SaveFiles::kBackup);

        refusal.refuse(folder.path());
        Save(3);
        EXPECT_EQ(failures, 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the game could not be saved")));
        EXPECT_EQ(folder.Read(SaveFiles::kMain), main);
        EXPECT_EQ(folder.Read(SaveFiles::kBackup), backup);

        // The refused 3 lived only in memory, so the new run finds 2. The failure count runs on
        // across the start, which is why the next refusal makes it 2.
        StartAgain();
        EXPECT_EQ(SaveData::Instance().homeBackCount, 2);
        Save(3);
        EXPECT_EQ(failures, 2);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(folder.Read(SaveFiles::kMain) + folder.Read(SaveFiles::kBackup), main + backup);

        refusal.allow(folder.path());
        // The earlier refusals must not keep the writer from working once the disk does.
        Save(4);
        EXPECT_EQ(failures, 2);
        StartAgain();
        EXPECT_EQ(SaveData::Instance().homeBackCount, 4);
    });
}

}  // namespace
}  // namespace vask
