/*
 * Shows the pet match scene and both outcomes of its result panel. The result exhibits play no
 * match: they write the rival, the hero's pets and the battle count themselves, and then show a
 * new panel with the winning team.
 */
#include "arena/petbattle/PetBattleResultPanel.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "model/petbattle/PetBattleSession.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"

namespace vask {
namespace {

Exhibit::Opener ShowResult(int winTeam) {
    return ByCall([winTeam] {
        PetBattleMatchEntry rival{.uid = "wwwwwwwwwwww", .userName = "WWWWWWWWWW", .myimage = 3, .rank = 1200};
        for (int place = 0; place < 3; ++place) {
            // The rival gets numbers 8, 9 and 10 with sengi 0, 1 and 2, against the hero's 0, 1
            // and 2.
            rival.battleData.pets[place] = PetBattleUnitData{.saveNumber = 8 + place, .level = 120, .sengi = place};
            CurrentHero().soubiPresets.front().setPetList[place] = place;
        }
        PetBattleSession::SelectedEnemyEntry = rival;
        CurrentHero().petBattleCount = 12;
        Instantiate<PetBattleResultPanel>({"layouts/arena/PetBattleResult"}, Stage::Get().scene())->Show({winTeam});
    });
}

}  // namespace

Exhibits PetBattleResultExhibits() {
    return {
        {"pet-match", BySteps("goto PetBattle\n wait 2")},
        {"pet-result-won", ShowResult(PetFightRules::kPlayerTeam)},
        {"pet-result-lost", ShowResult(PetFightRules::kOpponentTeam)},
    };
}

}  // namespace vask
