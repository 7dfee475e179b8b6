/*
 * Moves opponents from the cache to the shown list, so that one already drawn does not come up
 * again unless the cache is refilled with it. Neither method touches the selected opponent.
 */
#include "model/petbattle/PetBattleSession.h"

#include "base/math/Random.h"

namespace vask {

void PetBattleSession::ClearEnemyCache() {
    CachedEnemyEntries->clear();
    CurrentShownEntries->clear();
}

bool PetBattleSession::DrawEntries(size_t count) {
    CurrentShownEntries->clear();
    // The cards are already cleared at this point, so a failed draw leaves them empty and the
    // cache whole.
    if (!HasEnoughEntriesForDisplay(count)) return false;
    Entries& cache = *CachedEnemyEntries;
    while (CurrentShownEntries->size() < count) {
        const auto drawn = cache.begin() + static_cast<std::ptrdiff_t>(GameRandom::Get().Index(cache.size()));
        // The entry must be moved out before the erase, which invalidates the iterator.
        CurrentShownEntries->push_back(std::move(*drawn));
        cache.erase(drawn);
    }
    return true;
}

}  // namespace vask
