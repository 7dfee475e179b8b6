/*
 * Declares a card that serves both the choice of opponents and the result. The stored entry and
 * panel decide whether a press leads to a battle.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/petbattle/PetBattleMatchEntry.h"
#include "model/petbattle/PetBattlePlayerResult.h"

namespace vask {

class MonsterImageContent;
class PetBattleMatchPanel;

/// The card of one pet-battle team: `layouts/arena/petbattle/TeamCard`.
class PetBattleTeamContent : public Component {
public:
    Ref<Label> teamNameText;
    Ref<Label> idText;
    Ref<Label> rankText;
    Ref<Image> myImage;
    // Shown on a card that can be challenged, hidden on one that is only displayed.
    Ref<Button> battleButton;
    // Matched by index to the places of the team, so their order matters.
    std::vector<Ref<MonsterImageContent>> monsterImageContents;

    FIELDS(teamNameText, idText, rankText, myImage, battleButton, monsterImageContents)
    OPERATIONS(OnPressBattleButton)

    /// An opponent who can be challenged.
    void Init(PetBattleMatchPanel& parent, const PetBattleMatchEntry& entry);
    /// A team that is only shown.
    void InitForResult(const PetBattlePlayerResult& data, bool isMyTeam);
    void Hide();
    void OnPressBattleButton();

private:
    void Fill(const PetBattlePlayerResult& data, int slotType);
    void RefreshMonsters(const PetBattleData& battleData, int slotType);

    // Holds the card's own copy of the offer; empty on a card that is only shown.
    std::optional<PetBattleMatchEntry> currentEntry;
    // Set by Init and null until then, so a press checks it together with the entry.
    Ref<PetBattleMatchPanel> parentPanel;
};

}  // namespace vask
