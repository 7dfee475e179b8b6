/*
 * Times writing and reading a save whose slots have been filled with data. Each benchmark first
 * makes a FullSave, which writes the folder and removes it at the end, then opens its own
 * SavePersistence there: one for all the writes, a new one for each read.
 */
#include <unistd.h>

#include <filesystem>

#include "bench/Budget.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

/// Puts a few digits in every number of every record.
template <class Records>
void Fill(Records& records) {
    int next = 0;
    for (auto& record : records) {
        record.ForEachField([&next]<class T>(std::string_view, T& field) {
            // The count runs on from record to record: the first number gets 1, the 999th 999, the
            // 1000th 0. Fields that are not arithmetic keep their value.
            if constexpr (std::is_arithmetic_v<T>) field = static_cast<T>(++next % 1000);
        });
    }
}

/// A folder that holds a save of three full slots.
struct FullSave {
    FullSave() {
        SavePersistence persistence(folder);
        for (SaveSlot& slot : persistence.data().saveSlots) {
            slot.GetQuestSaveData(50);
            slot.GetAccessoryData(150);
            slot.GetMugenSaveData(50);
            Fill(slot.soubiDataList);
            Fill(slot.sozaiDataList);
            Fill(slot.enemySaveDataList);
        }
        (void)persistence.SaveImmediate();
    }
    ~FullSave() { std::filesystem::remove_all(folder); }

    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-bench-{}", getpid());
};

void WriteThreeFullSlots(benchmark::State& state) {
    SetBudget(state, 3);
    const FullSave save;
    SavePersistence persistence(save.folder);
    SaveData& data = persistence.data();
    for (auto _ : state) {
        // Changes the data, so that no pass writes the same content as the one before.
        ++data.homeBackCount;
        if (!persistence.SaveImmediate()) state.SkipWithError("the write failed");
    }
}
BENCHMARK(WriteThreeFullSlots);

void ReadThreeFullSlots(benchmark::State& state) {
    SetBudget(state, 20);
    const FullSave save;
    for (auto _ : state) {
        SavePersistence persistence(save.folder);
        if (persistence.data().slotInPlay().questSaveDatas.empty()) state.SkipWithError("the read failed");
    }
}
BENCHMARK(ReadThreeFullSlots);

}  // namespace
}  // namespace vask
