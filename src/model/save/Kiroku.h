#pragma once

#include <cstdint>
#include <span>

#include "base/Fields.h"

namespace vask {

struct SaveSlot;

/// The play records of a slot: lifetime totals and bests.
struct Kiroku {
    int playCount = 0;  ///< Logins.
    int firstPlayDay = 0;
    float totalPlayTime = 0;  ///< Seconds.
    int mapMoveCount = 0;
    int64_t totalSozai = 0;
    int64_t totalGold = 0;
    int64_t totalArenaCoin = 0;
    int arenaPlayCount = 0;
    int arenaRenzokuWinCount = 0;      ///< The longest winning streak.
    int arenaCurrentRenzokuCount = 0;  ///< The present one.
    int totalMagicAtkCount = 0;
    int64_t totalMonsterCount = 0;
    int64_t totalBossCount = 0;
    int64_t totalAtkCount = 0;
    int64_t totalMagicCount = 0;
    int64_t maxDamage = 0;
    int64_t maxMagicDamage = 0;
    int mugenPlayCount = 0;
    int64_t monsterGetCount = 0;      ///< Pets captured.
    int64_t petKyokaCount = 0;        ///< Pet seeds used.
    int64_t soubiKyokaCount = 0;      ///< Tries at upgrading equipment.
    int64_t soubiKyokaMissCount = 0;  ///< Those that failed.
    int64_t npcTalkCount = 0;

    FIELDS(playCount, firstPlayDay, totalPlayTime, mapMoveCount, totalSozai, totalGold, totalArenaCoin, arenaPlayCount,
           arenaRenzokuWinCount, arenaCurrentRenzokuCount, totalMagicAtkCount, totalMonsterCount, totalBossCount,
           totalAtkCount, totalMagicCount, maxDamage, maxMagicDamage, mugenPlayCount, monsterGetCount, petKyokaCount,
           soubiKyokaCount, soubiKyokaMissCount, npcTalkCount)

    /// The largest value of each record, whichever slot holds it.
    static Kiroku GetMaxKirokuFromSlots(std::span<const SaveSlot> slots);
};

}  // namespace vask
