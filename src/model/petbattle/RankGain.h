#pragma once

namespace vask {

/// The rank points for beating that opponent: the further he stands above the player, the more.
int CalcAddRank(int myRank, int opponentRank);

/// Whether the team goes to the server after the battle of that number: the 1st, the 11th, the 21st...
constexpr bool IsTeamUploadDue(int petBattleCount) {
    return petBattleCount % 10 == 1;
}

}  // namespace vask
