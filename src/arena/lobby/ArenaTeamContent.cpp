/*
 * Fills a team's card and places the bet on it. ContentInit copies the team into the card, so the
 * bet amount belongs to that copy, while the lobby holds the number of the backed team.
 * CheckSelectButton compares the two numbers to mark the backed card and lock its button.
 */
#include "arena/lobby/ArenaTeamContent.h"

#include "arena/MonsterImageContent.h"
#include "arena/lobby/ArenaLobby.h"
#include "base/text/FormatText.h"
#include "shell/Shell.h"

namespace vask {

void ArenaTeamContent::ContentInit(const ArenaTeam& team, int64_t odds) {
    arenaTeam = team;
    arenaTeam.odds = odds;
    teamNameText->SetText(std::string(ArenaTeamName(team.teamId)));
    teamNameText->color = ArenaTeamColor(team.teamId);
    winRateText->SetText(FormatText("x {0:N0}", odds));

    // Icons past the team's size are switched off: with three members and five icons, places 3 and
    // 4 go dark.
    for (size_t place = 0; place < monsterImageContents.size(); ++place) {
        MonsterImageContent& icon = *monsterImageContents[place];
        const bool isTaken = place < team.members.size();
        icon.object().SetActive(isTaken);
        if (!isTaken) continue;
        const ArenaEntry& member = team.members[place];
        icon.ContentInit(static_cast<int>(place), member.saveNumber, member.level, 0);
    }
}

void ArenaTeamContent::PressBetButton() {
    Hub().arenaLobby->SelectTeam(arenaTeam.teamId);
    arenaTeam.betAmount = 1;
    Play(SystemSound::Step);
}

void ArenaTeamContent::CheckSelectButton() {
    const bool isBacked = Hub().arenaLobby->selectTeamNum == arenaTeam.teamId;
    selectButton->SetInteractable(!isBacked);
    backedMark->SetActive(isBacked);
}

}  // namespace vask
