#pragma once

namespace vask {

/// The rank points for beating that opponent: the further he stands above the player, the more.
int CalcAddRank(int myRank, int opponentRank);

/// The rank after a battle that brought `gain`, which never passes the largest number that a save holds.
int RankAfterGain(int rank, int gain);

/// What a whole visit came to, the entry cost included: what a win brought beyond it, or what a loss cost.
int VisitRankPoints(bool isWon, int gain, int cost);

/// Whether the team goes to the server after the battle of that number: the 1st, the 11th, the 21st...
constexpr bool IsTeamUploadDue(int petBattleCount) {
    return petBattleCount % 10 == 1;
}

}  // namespace vask
