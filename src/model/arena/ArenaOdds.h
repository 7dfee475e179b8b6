#pragma once

#include <array>
#include <vector>

#include "model/arena/ArenaTeam.h"

namespace vask {

inline constexpr int kArenaTeamCount = 3;

/// A figure for each team of a match, by its id.
template <class T>
using PerArenaTeam = std::array<T, kArenaTeamCount>;

/// `margin` over each team's share of the strength. One time in ten, one team's odds are tenfold.
PerArenaTeam<float> CalcTeamOdds(const PerArenaTeam<float>& strengths, float margin);

/// The coins that each team's win pays, with the bonuses of the current slot.
PerArenaTeam<int> QuoteArenaOdds(const PerArenaTeam<float>& strengths);

/// Spends one of the day's plays on the teams of a match, with their odds.
std::vector<ArenaTeam> DrawArenaMatch();

}  // namespace vask
