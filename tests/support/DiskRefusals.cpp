#include "support/DiskRefusals.h"

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/InChild.h"

namespace vask {
namespace {

const std::string kFiller = "filler";

void FillUp(const std::string& folder) {
    std::ofstream filler(folder + '/' + kFiller, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

/// A read-only view of the folder over it. A file system with a file open for writing, such as the built-in
/// server's database, cannot itself be turned read-only; the view refuses every write through the folder's path
/// all the same.
void CoverReadOnly(const std::string& folder) {
    ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

void Uncover(const std::string& folder) {
    ASSERT_EQ(umount2(folder.c_str(), MNT_DETACH), 0) << std::strerror(errno);
}

void LimitFileSize(rlim_t size) {
    signal(SIGXFSZ, SIG_IGN);  // So that a write past the limit fails instead of ending the program.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = size;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

const DiskRefusal kRefusals[] = {
    {"a full disk", true, FillUp, [](const std::string& folder) { std::filesystem::remove(folder + '/' + kFiller); }},
    {"a folder turned read-only", true, CoverReadOnly, Uncover},
    {"a limit on the size of files", false, [](const std::string&) { LimitFileSize(4096); },
     [](const std::string&) { LimitFileSize(RLIM_INFINITY); }},
};

bool MountSmallDisk(const std::string& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0;
}

}  // namespace

void ForEachRefusal(const std::string& folder, const std::function<void(const DiskRefusal&)>& body) {
    for (const DiskRefusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        RunInChild([&] {
            if (refusal.needsMount && !MountSmallDisk(folder)) {
                GTEST_SKIP() << "no private mount of a small file system is permitted here: " << std::strerror(errno);
            }
            body(refusal);
        });
    }
}

}  // namespace vask
