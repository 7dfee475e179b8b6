#pragma once

#include <optional>
#include <vector>

namespace vask {

// What a player who fights with the blade would wear and take along. These only read the save.

/// The best piece of that kind that the hero owns.
int BestOwnedPiece(int kind);
/// What the shops have that is better, the weapon first.
std::vector<int> WantedPieces();

/// Whether the weapon takes that material, and is still short of the upgrades that the hero's rank calls for.
bool IsWantedForWeapon(int material);

/// A record that belongs in one of the five accessory, magic or pet slots.
struct SlotChange {
    int slot = 0;
    int number = 0;
};

/// Each gives the next change that improves those slots; nothing once they hold the best.
std::optional<SlotChange> BetterAccessory();
std::optional<SlotChange> BetterMagic();
std::optional<SlotChange> BetterPet();

}  // namespace vask
