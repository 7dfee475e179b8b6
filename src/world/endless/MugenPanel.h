#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The door of the endless dungeon: the player's record, the day's tickets and the button that starts a run.
class MugenPanel : public Panel {
public:
    Ref<Label> bestStageText;
    Ref<Label> bestTimeText;
    Ref<Label> countText;
    Ref<Label> startRankText;
    Ref<Button> rankingButton;
    Ref<Button> startButton;

    FIELDS(bestStageText, bestTimeText, countText, startRankText, rankingButton, startButton)
    OPERATIONS(PanelInit, SelfClose, GoToMugenArea)

    void PanelInit() override;
    void GoToMugenArea();

    static int GetStartMugenStageNumber();

private:
    void OnUpdate() override;

    void ShowRecord();
    void ShowTickets();

    int shownTickets_ = 0;
};

}  // namespace vask
