/*
 * Drives the saving of the game through a disk that can be told to fail, and checks when writes
 * happen, what survives a broken one and what becomes of damaged files. Save() asks for a write as
 * the game does, which may be put off, while Write() saves at once and returns the outcome. A new
 * start drops the run before and reads the folder again, so the version found there shows what
 * really reached the disk. After Write(1) and Write(2), version 2 is in the main file and 1 in the
 * backup, which many tests build on.
 */
#include "model/persistence/SavePersistence.h"

#include "engine/input/Input.h"
#include "model/persistence/SaveID.h"
#include "model/save/SaveData.h"
#include "protocol/JsonCompressor.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace vask {
namespace {

const std::string kMain = "vask_brelk_data.sav";
const std::string kBackup = kMain + ".bak";

/// Saves are told apart by their `homeBackCount`.
class SavePersistenceTest : public EngineTest, public Tracked {
protected:
    SavePersistenceTest() { StartAgain(); }

    /// As after a power cut: the run before gets no chance to write.
    void StartAgain() {
        Restart();
        persistence.reset();  // Its writer is done with the disk only once it has gone.
        // Mended only now, so that a failure set by the test still holds for the last thing the
        // old writer does.
        disk.Mend();
        EXPECT_TRUE(persistence.emplace(folder.path(), disk).Start());
        persistence->aboutToWrite.Connect(this, [this] { ++writes; });
    }

    int VersionAtNextStart() {
        StartAgain();
        return SaveData::Instance().homeBackCount;
    }

    void Save(int version) {
        SaveData::Instance().homeBackCount = version;
        SaveData::Save();
    }

    Status Write(int version) {
        SaveData::Instance().homeBackCount = version;
        return persistence->SaveImmediate();
    }

    TempFolder folder;
    FailingDisk disk;
    std::optional<SavePersistence> persistence;
    int writes = 0;
};

TEST_F(SavePersistenceTest, ABurstCostsOneWriteASecond) {
    // This is written at once and starts the second. 2 and 3 then share one write, which is still
    // held back at 0.95 seconds and done by 1.05.
    Save(1);
    StepSeconds(0.2);
    Save(2);
    Save(3);
    StepSeconds(0.75);
    EXPECT_EQ(writes, 1);
    StepSeconds(0.1);
    EXPECT_EQ(writes, 2);
    Save(4);
    EXPECT_EQ(writes, 2);
    StepSeconds(3);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(VersionAtNextStart(), 4);
}

TEST_F(SavePersistenceTest, NothingWaitsOnceTheGameIsClosedOrInTheBackground) {
    int version = 0;
    // The first save goes out at once and the second waits, until the event forces it out. The
    // third, asked for within the same second, must not wait either, as the new start gives it no
    // time.
    for (const auto kind : {InputEvent::Kind::CloseRequest, InputEvent::Kind::Background}) {
        writes = 0;
        Save(++version);
        Save(++version);
        Input::Get().Post({.kind = kind});
        StepFrames();
        EXPECT_EQ(writes, 2);
        Save(++version);
        EXPECT_EQ(VersionAtNextStart(), version);
    }
}

TEST_F(SavePersistenceTest, AWriteCutOffAtAnyStepLeavesTheOldSaveOrTheNew) {
    // Lets one more disk step succeed each round until the whole write gets through, so every
    // point at which it can break is tried.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Write(1) && Write(2));
        disk.FailAfter(step);
        if (Write(3)) {
            // Makes sure that the loop has really cut off a write of several steps.
            EXPECT_GT(step, 4);
            EXPECT_EQ(VersionAtNextStart(), 3);
            break;
        }
        EXPECT_EQ(TakeErrors().size(), 1u);
        // The new save may already be in place when a later step fails, so either version is
        // right, but not 1 and not an empty save.
        EXPECT_THAT(VersionAtNextStart(), testing::AnyOf(2, 3));
    }
}

TEST_F(SavePersistenceTest, AFailedDeferredWriteIsReportedAndBlocksNothing) {
    int failures = 0;
    persistence->writeFailed.Connect(this, [&](const Error&) { ++failures; });
    Save(1);
    Save(2);
    // Save 1 must be on the disk before it starts to fail, so that only the waiting save 2 is hit.
    persistence->FinishWrites();
    disk.FailAfter(0);
    StepSeconds(1.1);
    persistence->FinishWrites();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    disk.Mend();
    Save(3);
    StepSeconds(1.1);
    EXPECT_EQ(VersionAtNextStart(), 3);
}

TEST_F(SavePersistenceTest, ADamagedSaveGivesWayToTheBackupAndIsKept) {
    // Text that breaks off, sound JSON without a save in it, and a save with one field of the
    // wrong type. The last holds a good banCount too, which must not be taken over from a save
    // that is refused.
    const std::string damages[] = {
        "{\"wcraQ",
        "{}",
        R"({"wcraQtwhhLvsuKfvb02482136":"{\"banCount\":7,\"kakinCount\":[]}"})",
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Write(1) && Write(2));
        folder.Write(kMain, damage);
        EXPECT_EQ(VersionAtNextStart(), 1);
        EXPECT_EQ(SaveData::Instance().banCount, 0);
        ASSERT_TRUE(Write(3));
        // A write turns the old main file into the backup, and a damaged one must not push out the
        // only good copy that way.
        EXPECT_NE(folder.Read(kBackup), damage);
        EXPECT_EQ(folder.Read(kMain + ".broken"), damage);
    }
    // The newest damaged file gets the plain name and earlier ones are kept under numbers, so the
    // first is still there after three rounds.
    EXPECT_EQ(folder.Read(kMain + ".1.broken"), damages[0]);
}

TEST_F(SavePersistenceTest, ADamagedBackupIsKeptEvenWhenTheSaveIsSound) {
    ASSERT_TRUE(Write(1));
    folder.Write(kBackup, "backup");
    EXPECT_EQ(VersionAtNextStart(), 1);
    // This write replaces the backup, so the unreadable one has to be moved away first.
    ASSERT_TRUE(Write(2));
    EXPECT_EQ(folder.Read(kBackup + ".broken"), "backup");
}

TEST_F(SavePersistenceTest, ALostSaveIsToldOnceWithWhereItsFilesAreKept) {
    // Only a start that finds files but can read none of them counts as a loss.
    const auto lostAtNextStart = [this] {
        StartAgain();
        return persistence->TakeLostFiles();
    };
    const std::string main = folder.path() / (kMain + ".broken");
    const std::string backup = folder.path() / (kBackup + ".broken");
    EXPECT_THAT(lostAtNextStart(), testing::IsEmpty()) << "a first start has lost nothing";

    folder.Write(kMain, "main");
    EXPECT_THAT(lostAtNextStart(), testing::ElementsAre(main));
    folder.Write(kMain, "main");
    folder.Write(kBackup, "backup");
    EXPECT_THAT(lostAtNextStart(), testing::UnorderedElementsAre(main, backup));
    EXPECT_THAT(persistence->TakeLostFiles(), testing::IsEmpty()) << "once a run";

    ASSERT_TRUE(Write(1) && Write(2));
    folder.Write(kMain, "main");
    EXPECT_THAT(lostAtNextStart(), testing::IsEmpty()) << "the backup was read";
}

TEST_F(SavePersistenceTest, FilesThatCouldNotBeSetAsideAtOnceAreStillNotOverwritten) {
    folder.Write(kMain, "main");
    folder.Write(kBackup, "backup");
    StartAgain();
    // The disk fails before the data is first used, so an attempt to move the files away at that
    // point is refused.
    disk.FailAfter(0);
    EXPECT_EQ(SaveData::Instance().homeBackCount, 0);
    disk.Mend();
    // Two writes would replace both the main file and the backup, so both must have been moved by
    // then.
    ASSERT_TRUE(Write(1) && Write(2));
    EXPECT_EQ(folder.Read(kMain + ".broken"), "main");
    EXPECT_EQ(folder.Read(kBackup + ".broken"), "backup");
}

TEST_F(SavePersistenceTest, TheIdFileFollowsTheSave) {
    SaveData::Instance().userId = "abc";
    SaveData::Instance().kakinCount = 2;
    // The save itself is not written here. The id file alone has to carry these values over the
    // new start.
    SaveID::Instance().UpdeteFile();
    StartAgain();
    EXPECT_EQ(SaveID::Instance().userId, "abc");
    EXPECT_EQ(SaveID::Instance().kakinCount, 2);
}

TEST_F(SavePersistenceTest, ASaveTravelsAsCompressedText) {
    SaveData::Instance().userId = "ゆうしゃ";
    const auto copy = SaveData::CreateFromServerSaveData(SaveData::GetAllSaveData());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->userId, "ゆうしゃ");
    // The first text fails to unpack. The second unpacks well, but to JSON that breaks off. Both
    // give an empty result and one error.
    for (const std::string& bad : {std::string("?"), JsonCompressor::CompressJson("{")}) {
        EXPECT_FALSE(SaveData::CreateFromServerSaveData(bad));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("CreateFromServerSaveData failed: ")));
    }
}

}  // namespace
}  // namespace vask
