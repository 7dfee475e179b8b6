#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/arena/ArenaTeam.h"

// The rules of an arena match, from its length to its prize.

namespace vask {

/// Matches get shorter as the story goes on.
float ArenaMatchSeconds(int storyRank);

/// How much faster than life the arena runs for the current slot.
float ArenaTimeScale();

/// As "07'25". Nothing below zero.
std::string FormatCentiseconds(float seconds);

/// A fighter who is still standing when time is up.
struct ArenaSurvivor {
    int teamId = 0;
    int64_t hp = 0;
    int64_t maxHP = 0;
    int64_t level = 0;
};

/// The team with the largest share of its HP left, then that of the lower average level, then the first.
/// With no survivor it is the first team that entered.
int ArenaWinnerOnTime(std::span<const ArenaSurvivor> survivors, std::span<const ArenaEntry> entries);

/// What a bet brought.
struct ArenaPayout {
    int64_t coins = 0;
    bool isDoubled = false;
};

/// Pays the current slot for a bet that won, and keeps its streak and its count of plays.
ArenaPayout SettleArenaBet(bool hasWon, int64_t odds);

}  // namespace vask
