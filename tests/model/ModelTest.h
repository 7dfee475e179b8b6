#pragma once

#include <optional>

#include "model/ResourcesMaster.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "support/EngineTest.h"

namespace vask {

/// A test with a live save in a folder of its own, a prepared slot, and tables to fill in memory. The material table
/// starts with ordinary materials; the others start empty.
class ModelTest : public EngineTest {
protected:
    static constexpr int kMaterialRows = 302;

    ModelTest() {
        OpenSave();
        PrepareSlot(CurrentSlot());
        AddRows(resources.sozaiTable, kMaterialRows);
    }
    ~ModelTest() override { engine.reset(); }

    /// Ends the run and begins another, which finds only what was written. The tables stay.
    void Relaunch(EngineConfig config = {}) {
        engine.reset();
        persistence.reset();
        Restart(std::move(config));
        OpenSave();
    }

    /// Appends numbered default records until the table has `count`.
    static void AddRows(auto& table, int count) {
        for (int number = table.Count(); number < count; ++number) table.All.emplace_back().SaveNumber = number;
    }

    /// Sets the amount held, past any cap, and marks the material as obtained.
    static void Hold(Material material, int amount) {
        CurrentSozai(material).haveAmount = amount;
        CurrentSozai(material).isFirstGot = true;
    }

    TempFolder saveFolder;
    std::optional<SavePersistence> persistence;
    ResourcesMaster resources;

private:
    void OpenSave() {
        persistence.emplace(saveFolder.path().string());
        EXPECT_TRUE(persistence->Start());
    }
};

}  // namespace vask
