/*
 * Shows the drawn teams, takes the player's choice and sends the match to the arena. The teams
 * stay cached until ResetArena, so closing and reopening the lobby offers the same draw.
 * SelectTeam keeps the cards and the start button in step with the choice.
 */
#include "arena/lobby/ArenaLobby.h"

#include "model/LocalizationManager.h"
#include "model/arena/ArenaOdds.h"
#include "model/people/ArenaAdmission.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void ArenaLobby::PanelInit() {
    Open();
    if (s_cachedTeams->empty()) DrawTeams();
    for (const ArenaTeam& team : *s_cachedTeams) {
        // The id doubles as the card's index, so each needs a card at that place.
        arenaTeamContents[static_cast<size_t>(team.teamId)]->ContentInit(team, team.odds);
    }
    SelectTeam(ArenaTeam::kNone);
    UpdatePlayCount();
}

void ArenaLobby::PressStart() {
    Hub().GoToNextMap("Arena");
    // Clears the cache but not selectTeamNum, which the arena still reads for the bet.
    ResetArena();
    SaveData::Save();
    SelfClose();
}

void ArenaLobby::PressCanselButton() {
    SelectTeam(ArenaTeam::kNone);
    for (const Ref<ArenaTeamContent>& card : arenaTeamContents) card->BetCansel();
}

void ArenaLobby::SelectTeam(int teamId) {
    selectTeamNum = teamId;
    CheckSelectButtons();
    ChangeStartButton(teamId != ArenaTeam::kNone);
}

void ArenaLobby::ResetArena() {
    s_cachedTeams->clear();
    ArenaAdmission::areTeamsWaiting = false;
}

void ArenaLobby::ForgetOtherSlotsTeams() {
    // Teams drawn under one save slot are dropped once another is logged in.
    if (payingSlot_ != SaveData::Instance().loginSlotNum) ResetArena();
}

void ArenaLobby::OnUpdate() {
    // The day can turn while the player watches the countdown.
    if (CurrentSlot().arenaPlayLimitCount != shownPlays_) UpdatePlayCount();
}

void ArenaLobby::DrawTeams() {
    s_cachedTeams = DrawArenaMatch();
    payingSlot_ = SaveData::Instance().loginSlotNum;
    ArenaAdmission::areTeamsWaiting = true;
    SaveData::Save();
}

void ArenaLobby::CheckSelectButtons() {
    for (const Ref<ArenaTeamContent>& card : arenaTeamContents) card->CheckSelectButton();
}

void ArenaLobby::UpdatePlayCount() {
    shownPlays_ = CurrentSlot().arenaPlayLimitCount;
    // The play in hand counts too.
    playCountText->SetText(LocalizationManager::GetCommon("アリーナ残り回数", int64_t{shownPlays_} + 1));
}

}  // namespace vask
