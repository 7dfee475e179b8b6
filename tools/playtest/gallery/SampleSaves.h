#pragma once

namespace vask {

struct SaveData;

/// Makes a new save that of a player who has just come home for the first time.
void MakeBeginner(SaveData& save);

/// Makes the slot in play that of a player halfway through the story, with some of everything. The tables must be
/// loaded.
void RaiseLiveSaveToMidGame();

/// Makes the live save that of a player who has everything, in every slot, so that numbers and names are at their
/// longest. The tables must be loaded.
void RaiseLiveSaveToCaps();

}  // namespace vask
