#include "playtest/SaveLoop.h"

#include <cstdio>

#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"

namespace vask {
namespace {

/// Play goes on while the writer's thread has the disk. The game writes at most once a second, so after a second of
/// play the next save goes to the writer at once, and a kill soon after a printed count falls in the next write.
constexpr float kPlayBetweenSaves = 1;

/// Notes when the game hands its save to the writer, which it defers while it is still cooling down.
struct HandOver : Tracked {
    bool isHanded = false;
};

void Report(int count) {
    std::printf("%d\n", count);
    std::fflush(stdout);  // One line in one write, so that a kill never cuts one in half.
}

}  // namespace

Status SaveOverAndOver(Driver& driver) {
    SavePersistence& persistence = SavePersistence::Get();
    HandOver handOver;
    persistence.aboutToWrite.Connect(&handOver, [&handOver] { handOver.isHanded = true; });
    SaveData& save = SaveData::Instance();
    Report(save.homeBackCount);
    while (true) {
        handOver.isHanded = false;
        ++save.homeBackCount;
        SaveData::Save();
        Status status = driver.Wait(kPlayBetweenSaves);
        if (status) status = driver.WaitUntil("the save to be written", [&handOver] { return handOver.isHanded; });
        if (status) persistence.FinishWrites();
        if (status) status = driver.CheckLog();  // A write that failed is logged.
        if (!status) return status;
        Report(save.homeBackCount);
    }
}

}  // namespace vask
