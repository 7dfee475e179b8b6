#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/arena/ArenaTeam.h"

namespace vask {

class MonsterImageContent;

/// The card of a team (`layouts/arena/TeamCard`): its letter, its members and its odds.
class ArenaTeamContent : public Component {
public:
    Ref<Label> teamNameText;
    Ref<Label> winRateText;  ///< Shows the odds.
    std::vector<Ref<MonsterImageContent>> monsterImageContents;
    Ref<Button> selectButton;     ///< Hidden unless the card's template is given `"canBet": true`.
    Ref<SceneObject> backedMark;  ///< Shown while the team is the backed one.
    ArenaTeam arenaTeam;

    FIELDS(teamNameText, winRateText, monsterImageContents, selectButton, backedMark)
    OPERATIONS(PressBetButton)

    void ContentInit(const ArenaTeam& team, int64_t odds);
    void PressBetButton();
    void CheckSelectButton();
    void BetCansel() { arenaTeam.betAmount = 0; }
};

}  // namespace vask
