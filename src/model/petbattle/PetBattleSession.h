#pragma once

#include <optional>
#include <vector>

#include "base/Global.h"
#include "model/petbattle/PetBattleMatchEntry.h"

namespace vask {

/// The opponents known in this run of the game. None of it is saved.
struct PetBattleSession {
    using Entries = std::vector<PetBattleMatchEntry>;

    static inline Global<std::optional<PetBattleMatchEntry>> SelectedEnemyEntry;  ///< The one chosen last.
    static inline Global<Entries> CachedEnemyEntries;                             ///< Not yet shown.
    static inline Global<Entries> CurrentShownEntries;                            ///< On the cards.

    static bool HasEnoughEntriesForDisplay(size_t needCount) { return CachedEnemyEntries->size() >= needCount; }
    static void ClearEnemyCache();

    /// Replaces those shown by `count` drawn out of the cache; by none, and false, when it holds too few.
    static bool DrawEntries(size_t count);
};

}  // namespace vask
