#pragma once

#include "model/petbattle/PetFightRules.h"
#include "shell/panel/Panel.h"

namespace vask {

class Label;
class PetBattleTeamContent;

/// How a pet battle ended.
struct PetBattleResultData {
    int winTeam = PetFightRules::kNoTeam;
};

/// Ends a pet battle: pays its rank points, shows both teams and leads back to the waiting room.
/// Its layout is "layouts/arena/PetBattleResult".
class PetBattleResultPanel : public Panel {
public:
    Ref<Label> myTeamLabelText;
    Ref<Label> otherTeamLabelText;
    Ref<PetBattleTeamContent> myTeamContent;
    Ref<PetBattleTeamContent> otherTeamContent;
    Ref<Label> summaryText;

    FIELDS(myTeamLabelText, otherTeamLabelText, myTeamContent, otherTeamContent, summaryText)
    OPERATIONS(PressCloseButton)

    void Show(const PetBattleResultData& data);
    void PressCloseButton();

    /// Nothing is left to do in the ring, so the back key leaves it too.
    void SelfClose() override { PressCloseButton(); }

private:
    void RefreshSummaryText(const PetBattleResultData& data);
    void RefreshResultText(const PetBattleResultData& data);
    void RefreshTeamContents();
};

}  // namespace vask
