#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

// What must hold of a save at any moment of play.

namespace vask {

struct SaveData;

/// The path of each number of the save that is below zero or not finite, such as "saveSlots[0]._gold = -3",
/// but for the -1 of a choice left empty and the moment of a boss's fall. A count or an amount that went past its cap
/// and wrapped round shows up too.
std::vector<std::string> FindNegativeAmounts(const SaveData& save);

/// Where two texts of a save part, with some of each around it, for a failure to show.
std::string WhereTheyDiffer(const std::string& expected, const std::string& found);

/// Fails unless the save written as `written`, read back, is written the same.
Status CheckSaveRoundTrip(const std::string& written);

/// Fails unless the live save, written and read back, is written the same.
Status CheckLiveSaveRoundTrip();

}  // namespace vask
