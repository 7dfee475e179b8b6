/*
 * Keeps one row for each running quest, keyed by rank. `RefreshList` matches the rows to the save,
 * while `UpdateProgressOnly` redraws just the rows that hunt the given enemy.
 */
#include "world/quest/QuestTraccer.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "world/quest/QuestTraccerContet.h"

namespace vask {

void QuestTraccer::RefreshList() {
    const auto& quests = CurrentSlot().GetQuestSaveDataList();
    for (int rank = 0; rank < std::ssize(quests); ++rank) {
        if (!quests[rank].isQuesting) continue;
        // The lookup adds an empty entry for a new rank. If no row can be made, the sweep below
        // erases it, so `UpdateProgressOnly` meets no entry left empty by this loop.
        Ref<QuestTraccerContet>& row = contents[rank];
        if (!row) row = Instantiate(rowTemplate, *contentParent);
        if (!row) continue;
        row->Bind(rank);
        row->RefreshVisual();
    }
    std::erase_if(contents, [](const auto& entry) {
        const Ref<QuestTraccerContet>& row = entry.second;
        if (row && row->RunningQuest()) return false;
        if (row) Destroy(row->object());
        return true;
    });
}

void QuestTraccer::UpdateProgressOnly(int defeatedEnemyNum) {
    for (const auto& [rank, row] : contents) {
        if (row->IsTargetEnemy(defeatedEnemyNum)) row->RefreshVisual();
    }
}

Routine QuestTraccer::RefreshOnceLoaded() {
    while (!ResourcesMaster::Get().isLoaded) co_await NextFrame();
    // Rows take their sprites from the tables, hence the wait.
    RefreshList();
}

}  // namespace vask
