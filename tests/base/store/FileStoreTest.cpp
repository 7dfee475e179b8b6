/*
 * Checks a store that keeps strings under keys in JSON files, with an optional cache in memory and
 * a disk that can be told to fail. Stored reads through a new store on the real disk, so it sees
 * what has truly been written and nothing that is only cached. The tests cover plain use, damaged
 * files, failure at each step of a save, and the order in which cached files are renamed and
 * stored.
 */
#include "base/store/FileStore.h"
#include "base/store/Files.h"
#include "support/FailingDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

class FileStoreTest : public testing::Test {
protected:
    /// What a later run of the program would find.
    std::string Stored(const std::string& file, const std::string& key = "key") const {
        return FileStore(folder.path()).Load(file, key)->value_or("(missing)");
    }

    // Declared before the store, which is built from the folder and the disk and must not outlive
    // them.
    TempFolder folder;
    FailingDisk disk;
    FileStore store{folder.path(), disk};
};

TEST_F(FileStoreTest, KeepsStringsUnderKeysInOneJsonObject) {
    // Neither of these two folders exists yet; the first save has to create them.
    FileStore real(folder.path() / "new/saves");
    ASSERT_TRUE(real.Save(FileStore::FileOf("data"), "key", "old"));
    ASSERT_TRUE(real.Save("data.sav", "other", "勇者"));
    ASSERT_TRUE(real.Save("data.sav", "key", R"({"a":1})"));
    // The value is itself JSON but is stored as an escaped string. Replacing one key leaves the
    // other alone.
    EXPECT_EQ(folder.Read("new/saves/data.sav"), R"({"key":"{\"a\":1}","other":"勇者"})");
    EXPECT_EQ(Stored("new/saves/data.sav"), R"({"a":1})");
    EXPECT_TRUE(real.HasKey("data.sav", "other"));
    EXPECT_FALSE(real.HasKey("data.sav", "third"));
}

TEST_F(FileStoreTest, CopiesRenamesAndDeletes) {
    ASSERT_TRUE(store.Save("a.sav", "key", "a"));
    ASSERT_TRUE(store.Save("b.sav", "key", "b"));
    ASSERT_TRUE(store.CopyFile("a.sav", FileStore::BackupOf("a.sav")));
    // Renaming replaces an existing target, so "b.sav" now holds "a".
    ASSERT_TRUE(store.RenameFile("a.sav", "b.sav"));
    EXPECT_EQ(Stored("a.sav.bak") + Stored("b.sav") + Stored("a.sav"), "aa(missing)");
    EXPECT_FALSE(store.RenameFile("a.sav", "b.sav"));
    EXPECT_FALSE(store.CopyFile("a.sav", "b.sav"));
    EXPECT_TRUE(store.DeleteFile("b.sav"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(store.DeleteFile("b.sav"));
    EXPECT_FALSE(store.HasFile("b.sav"));
}

TEST_F(FileStoreTest, TellsDamagedFromMissingAndSavesOverDamage) {
    // A missing file is a successful load without a value, whereas a damaged one below is an
    // error.
    EXPECT_EQ(*store.Load("a.sav", "key"), std::nullopt);
    // An empty file, one cut off in the middle, JSON that is not an object, and a value that is
    // not a string.
    for (const char* damage : {"", R"({"key":"va)", "[]", R"({"key":1})"}) {
        folder.Write("a.sav", damage);
        EXPECT_FALSE(store.Load("a.sav", "key")) << damage;
        EXPECT_FALSE(store.HasKey("a.sav", "key"));
        EXPECT_FALSE(store.CacheFile("a.sav"));
        ASSERT_TRUE(store.Save("a.sav", "key", "value"));
        EXPECT_EQ(Stored("a.sav"), "value");
    }
}

TEST_F(FileStoreTest, ReportsWhatTheRealDiskRefuses) {
    // Writing a file inside "a.sav" makes "a.sav" a folder, which can be neither read nor deleted
    // as a file.
    folder.Write("a.sav/inside", "");
    folder.Write("plain", "");
    EXPECT_FALSE(store.Load("a.sav", "key"));
    EXPECT_FALSE(store.DeleteFile("a.sav"));
    EXPECT_FALSE(FileStore(folder.path() / "plain").Save("a.sav", "key", "value"));
    // On Linux, writing to this device fails as if the disk were full.
    EXPECT_FALSE(WriteFile("/dev/full", "value"));
}

TEST_F(FileStoreTest, AFailureAtAnyStepIsReportedAndLeavesAWholeFile) {
    const std::vector<std::string> steps = {"read", "write", "rename", "flush folder"};
    // The first `good` steps succeed and the next one fails; in the last round, with 4, nothing
    // fails.
    for (int good = 0; good <= std::ssize(steps); ++good) {
        folder.Write("a.sav", R"({"key":"old","other":"kept"})");
        FailingDisk failing;
        failing.FailAfter(good);
        const Status saved = FileStore(folder.path(), failing).Save("a.sav", "key", "new");
        EXPECT_NE(static_cast<bool>(saved), failing.hasFailed());
        // From the third good step on, the rename has happened. If flushing the folder then fails,
        // the save reports an error although the new file is already in place.
        EXPECT_EQ(Stored("a.sav"), good < 3 ? "old" : "new");
        EXPECT_EQ(Stored("a.sav", "other"), "kept");
        if (saved) {
            EXPECT_EQ(failing.steps(), steps);
        }
    }
}

TEST_F(FileStoreTest, ACachedFileReachesTheDiskWhenStored) {
    ASSERT_TRUE(store.CacheFile("a.sav"));
    ASSERT_TRUE(store.Save("a.sav", "key", "value"));
    EXPECT_EQ(*store.Load("a.sav", "key"), "value");
    // While the file is cached, a save changes memory only.
    EXPECT_FALSE(folder.Has("a.sav"));

    disk.FailAfter(0);
    // A failed store must keep the cached content, so that the second attempt can still write it.
    EXPECT_FALSE(store.StoreCachedFiles());
    disk.Mend();
    EXPECT_TRUE(store.StoreCachedFiles());
    EXPECT_EQ(Stored("a.sav"), "value");
}

TEST_F(FileStoreTest, AStaleCacheNeverOverwritesANewerFile) {
    ASSERT_TRUE(store.CacheFile("main.sav"));
    ASSERT_TRUE(store.Save("main.sav", "key", "old"));
    // This file is not cached, so it goes straight to the disk.
    ASSERT_TRUE(store.Save("temp.sav", "key", "new"));
    // The cached content has to move along with the name. If it stayed under "main.sav", storing
    // the cache would write "old" over the "new" that the next rename puts there.
    ASSERT_TRUE(store.RenameFile("main.sav", "main.sav.bak"));
    ASSERT_TRUE(store.RenameFile("temp.sav", "main.sav"));
    ASSERT_TRUE(store.StoreCachedFiles());
    EXPECT_EQ(*store.Load("main.sav", "key"), "new");
    EXPECT_EQ(Stored("main.sav") + Stored("main.sav.bak"), "newold");
}

}  // namespace
}  // namespace vask
