/*
 * Takes locks on temporary folders and checks who may hold one at a time: a second taker in the
 * same process, a holder that is killed, the parent of a program that outlives the lock, and a
 * taker on a read-only file system. Take can end in three ways that the tests tell apart: with a
 * held lock, with an error, or with success but nothing held. The fixture gives every test a
 * folder of its own.
 */
#include "base/store/FolderLock.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/InChild.h"
#include "support/TempFolder.h"

extern char** environ;

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FolderLockTest : public testing::Test {
protected:
    // The lock taken here is dropped on return, so asking leaves the folder as free as it was.
    // Success without a held lock counts as not free.
    bool IsFree() const {
        const Result<FolderLock> lock = FolderLock::Take(folder.path());
        return lock && lock->isHeld();
    }

    TempFolder folder;
};

TEST_F(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    FolderLock first = *FolderLock::Take(folder.path() / "new");
    EXPECT_TRUE(first.isHeld());
    const Result<FolderLock> second = FolderLock::Take(folder.path() / "new");
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().message, (folder.path() / "new").string() + " is in use by another copy of the game");

    // The hold travels with the move, and assigning an empty FolderLock over its new owner lets
    // go.
    FolderLock moved = std::move(first);
    EXPECT_FALSE(FolderLock::Take(folder.path() / "new"));
    moved = FolderLock();
    EXPECT_TRUE(FolderLock::Take(folder.path() / "new"));
}

TEST_F(FolderLockTest, AHolderKilledOutrightLetsGo) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const Result<FolderLock> lock = FolderLock::Take(folder.path());
        (void)!write(ends[1], lock && lock->isHeld() ? "y" : "n", 1);
        // The child holds the lock until it is killed; without the pause it would run on into the
        // parent's half of the test.
        pause();
    }
    // With the parent's own write end closed, the read below returns 0 instead of blocking if the
    // child dies before it answers.
    close(ends[1]);
    char answer = 0;
    ASSERT_EQ(read(ends[0], &answer, 1), 1);
    close(ends[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(IsFree());

    kill(holder, SIGKILL);
    // Once the wait returns, the child has ended and its descriptors are closed, so the next Take
    // does not race with its death.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(IsFree());
}

TEST_F(FolderLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    pid_t program = 0;
    {
        const FolderLock lock = *FolderLock::Take(folder.path());
        char sleep[] = "sleep", seconds[] = "30";
        char* const arguments[] = {sleep, seconds, nullptr};
        // The sleep outlives the block that holds the lock, so a lock descriptor it inherited
        // would still be open when IsFree asks.
        ASSERT_EQ(posix_spawnp(&program, "sleep", nullptr, nullptr, arguments, environ), 0);
    }
    EXPECT_TRUE(IsFree());
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

TEST_F(FolderLockTest, AReadOnlyFolderStillLocksWithItsFileAndStartsWithout) {
    RunInChild([this] {
        // Making the mounts private stops the tmpfs from spreading to the mount namespace the
        // process came from.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "no private mount of a small file system is permitted here: " << std::strerror(errno);
        }
        (void)*FolderLock::Take(folder.path() / "locked");
        // "locked" has been taken while writing was still possible, so its lock file exists;
        // "empty" gets no such file before the remount.
        std::filesystem::create_directories(folder.path() / "empty");
        ASSERT_EQ(mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

        const FolderLock locked = *FolderLock::Take(folder.path() / "locked");
        EXPECT_TRUE(locked.isHeld());
        EXPECT_FALSE(FolderLock::Take(folder.path() / "locked"));
        LogCapture log;
        const Result<FolderLock> empty = FolderLock::Take(folder.path() / "empty");
        ASSERT_TRUE(empty);
        EXPECT_FALSE(empty->isHeld());
        EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr("Read-only file system")));
    });
}

}  // namespace
}  // namespace vask
