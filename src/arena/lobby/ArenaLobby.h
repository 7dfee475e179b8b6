#pragma once

#include <vector>

#include "arena/lobby/ArenaTeamContent.h"
#include "base/Global.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Where the player backs one of three teams. The cards and the choice outlast its closing, for the fight to read.
class ArenaLobby : public Panel {
public:
    Ref<Button> startButton;
    std::vector<Ref<ArenaTeamContent>> arenaTeamContents;
    Ref<Label> playCountText;
    int selectTeamNum = ArenaTeam::kNone;  ///< The backed team.

    FIELDS(startButton, arenaTeamContents, playCountText)
    OPERATIONS(PanelInit, SelfClose, PressStart, PressCanselButton)

    /// Shows the waiting teams, or spends a play on new ones.
    void PanelInit() override;
    void PressStart();
    /// Takes the bet back. It cost nothing, so nothing is paid.
    void PressCanselButton();

    /// Backs a team, or none.
    void SelectTeam(int teamId);

    /// Forgets the waiting teams.
    static void ResetArena();
    /// For the start of a slot: waiting teams belong to the slot that spent a play on them.
    static void ForgetOtherSlotsTeams();

private:
    void OnUpdate() override;

    static void DrawTeams();
    void CheckSelectButtons();
    void UpdatePlayCount();
    void ChangeStartButton(bool isOn) { startButton->SetInteractable(isOn); }

    static inline Global<std::vector<ArenaTeam>> s_cachedTeams;  ///< Drawn, with their odds, and yet to fight.
    static inline Global<int> payingSlot_;

    int shownPlays_ = 0;
};

}  // namespace vask
