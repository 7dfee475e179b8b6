/*
 * Sorts standing walkers into square cells once a frame, keyed by one integer for the hash map
 * that ForEachNear searches.
 */
#include "field/fighter/Neighbours.h"

#include <algorithm>
#include <cmath>

#include "field/fighter/Walker.h"

namespace vask {

void Neighbours::Gather(int64_t frame, std::span<Walker* const> crowd) {
    if (frame == frame_) return;
    Forget();
    frame_ = frame;
    for (const Walker* walker : crowd) {
        if (!walker->isStanding()) continue;
        cells_[KeyOf(CellOf(walker->position()))].push_back(walker);
        widest_ = std::max(widest_, walker->room());
    }
}

void Neighbours::Forget() {
    frame_ = -1;
    widest_ = 0;
    // Emptied rather than dropped, so that the squares of a crowd that stays keep their room.
    for (auto& [key, walkers] : cells_) walkers.clear();
}

// Rounds down, not towards zero: x = -0.5 belongs to cell -1, and a plain cast would merge it with
// cell 0.
Neighbours::Cell Neighbours::CellOf(Vec2 point) {
    return {static_cast<int>(std::floor(point.x / kCell)), static_cast<int>(std::floor(point.y / kCell))};
}

// Going through uint32_t keeps a negative y from spilling ones into the half that holds x.
uint64_t Neighbours::KeyOf(Cell cell) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) | static_cast<uint32_t>(cell.y);
}

}  // namespace vask
