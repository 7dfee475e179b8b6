#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "support/EngineTest.h"
#include "support/InChild.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A way in which a real file system turns writes down, and how it lets them through again.
struct Refusal {
    std::string name;
    bool needsMount;  ///< A small file system of its own, in a private mount namespace.
    void (*refuse)(const std::string& folder);
    void (*allow)(const std::string& folder);
};

const std::string kFiller = "filler";

void FillUp(const std::string& folder) {
    std::ofstream filler(folder + '/' + kFiller, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

void Remount(const std::string& folder, unsigned long flags) {
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | flags, nullptr), 0) << std::strerror(errno);
}

void LimitFileSize(rlim_t size) {
    signal(SIGXFSZ, SIG_IGN);  // So that a write past the limit fails instead of ending the program.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = size;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

const Refusal kRefusals[] = {
    {"a full disk", true, FillUp, [](const std::string& folder) { std::filesystem::remove(folder + '/' + kFiller); }},
    {"a folder turned read-only", true, [](const std::string& folder) { Remount(folder, MS_RDONLY); },
     [](const std::string& folder) { Remount(folder, 0); }},
    {"a limit on the size of files", false, [](const std::string&) { LimitFileSize(4096); },
     [](const std::string&) { LimitFileSize(RLIM_INFINITY); }},
};

/// Saves are told apart by their `homeBackCount`.
class SaveDiskTest : public EngineTest, public Tracked {
protected:
    void StartAgain() {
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
        persistence->FinishWrites();
    }

    /// Mounts a file system of a few pages on the folder, seen by this process alone.
    static bool MountSmallDisk(const std::string& folder) {
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0;
    }

    TempFolder folder;
    std::optional<SavePersistence> persistence;
    int failures = 0;
};

TEST_F(SaveDiskTest, ARefusedWriteIsToldAndLosesNothingAlreadySaved) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        RunInChild([&] {
            if (refusal.needsMount && !MountSmallDisk(folder.path())) {
                GTEST_SKIP() << "no private mount of a small file system is permitted here: " << std::strerror(errno);
            }
            StartAgain();
            Save(1);
            Save(2);
            ASSERT_EQ(failures, 0);
            const std::string main = folder.Read(SaveFiles::kMain), backup = folder.Read(SaveFiles::kBackup);

            refusal.refuse(folder.path());
            Save(3);
            EXPECT_EQ(failures, 1);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the game could not be saved")));
            EXPECT_EQ(folder.Read(SaveFiles::kMain), main);
            EXPECT_EQ(folder.Read(SaveFiles::kBackup), backup);

            StartAgain();
            EXPECT_EQ(SaveData::Instance().homeBackCount, 2);
            Save(3);
            EXPECT_EQ(failures, 2);
            EXPECT_EQ(TakeErrors().size(), 1u);
            EXPECT_EQ(folder.Read(SaveFiles::kMain) + folder.Read(SaveFiles::kBackup), main + backup);

            refusal.allow(folder.path());
            Save(4);
            EXPECT_EQ(failures, 2);
            StartAgain();
            EXPECT_EQ(SaveData::Instance().homeBackCount, 4);
        });
    }
}

}  // namespace
}  // namespace vask
