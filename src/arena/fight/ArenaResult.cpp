/*
 * Closes a match: looks up the winner in the lobby, settles the bet and shows the sum. The lobby's
 * selectTeamNum must still hold the backed team at that point.
 */
#include "arena/fight/ArenaResult.h"

#include "arena/fight/ArenaSpawner.h"
#include "arena/lobby/ArenaLobby.h"
#include "base/text/NumberFormat.h"
#include "model/arena/ArenaMatch.h"
#include "shell/Shell.h"

namespace vask {
namespace {

ArenaTeam LobbyTeam(int teamId) {
    for (const Ref<ArenaTeamContent>& card : Hub().arenaLobby->arenaTeamContents) {
        if (card->arenaTeam.teamId == teamId) return card->arenaTeam;
    }
    // Without a matching card the panel still opens, on a team that has just this id.
    return {.teamId = teamId};
}

}  // namespace

void ArenaResult::PanelInit(ArenaSpawner& arenaSpawner) {
    Open();
    spawner_ = arenaSpawner;
    const ArenaTeam winner = LobbyTeam(arenaSpawner.winnerTeamId);
    arenaTeamContent->ContentInit(winner, winner.odds);

    const ArenaPayout payout = SettleArenaBet(winner.teamId == Hub().arenaLobby->selectTeamNum, winner.odds);
    const std::string coins = FormatNumber(payout.coins, "N0");
    // A doubled payout of 10 at odds of 5 reads "5 x 2 = 10"; otherwise just "10".
    getAmountText->SetText(payout.isDoubled ? FormatNumber(winner.odds, "N0") + " x 2 = " + coins : coins);
}

void ArenaResult::SelfClose() {
    Panel::SelfClose();
    if (spawner_) spawner_->ReturnToCastle();
}

}  // namespace vask
