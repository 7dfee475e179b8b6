/*
 * Settles a finished pet battle and shows its outcome. Show first works out and saves the rank
 * points, then writes the verdict and fills both team cards. The opponent is read from the
 * session, where the match panel stored the choice, and the winner comes from the spawner.
 */
#include "arena/petbattle/PetBattleResultPanel.h"

#include "arena/petbattle/PetBattleTeamContent.h"
#include "arena/petbattle/WayBack.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "model/LocalizationManager.h"
#include "model/petbattle/EntryCost.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/petbattle/PetBattleSession.h"
#include "model/petbattle/RankGain.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// Empty when no opponent has been chosen, so callers test it before reading the entry.
const std::optional<PetBattleMatchEntry>& Opponent() {
    return *PetBattleSession::SelectedEnemyEntry;
}

/// Adds the points and saves, and now and then lets other players meet the team at its new rank.
void RecordBattle(int gain) {
    HeroSaveData& hero = CurrentHero();
    hero.petBattleRank = RankAfterGain(hero.petBattleRank, gain);
    SaveData::Save();
    // The battle count decides when an upload is due; the points are saved either way.
    if (!IsTeamUploadDue(hero.petBattleCount)) return;
    BackendMaster::Instance->SendPetBattleData({}, PetBattleDataFactory::CreateFromCurrentSave(), hero.petBattleRank);
}

}  // namespace

void PetBattleResultPanel::Show(const PetBattleResultData& data) {
    Open();
    // Comes first because it changes the rank that the rest of the panel may show. It also pays,
    // so showing the panel twice for one battle would pay twice.
    RefreshSummaryText(data);
    RefreshResultText(data);
    RefreshTeamContents();
}

void PetBattleResultPanel::PressCloseButton() {
    ReturnToWaitRoom();
    // Names the base class on purpose: this panel's own SelfClose calls PressCloseButton, and the
    // two would call each other without end.
    Panel::SelfClose();
}

void PetBattleResultPanel::RefreshSummaryText(const PetBattleResultData& data) {
    const HeroSaveData& hero = CurrentHero();
    const bool isWon = data.winTeam == PetFightRules::kPlayerTeam;
    // Must be worked out before RecordBattle raises the rank it depends on. A loss, a fight
    // without a winner or a missing opponent gains 0, but is still recorded.
    const int gain = isWon && Opponent() ? CalcAddRank(hero.petBattleRank, Opponent()->rank) : 0;
    RecordBattle(gain);

    // The entry cost was taken before the fight; the summary tells what the whole visit came to.
    const int cost = PetBattleEntryCost();
    summaryText->SetText(LocalizationManager::GetCommon(isWon ? "ペットバトル結果勝ち" : "ペットバトル結果負け",
                                                        hero.petBattleCount, VisitRankPoints(isWon, gain, cost),
                                                        hero.petBattleRank));
}

void PetBattleResultPanel::RefreshResultText(const PetBattleResultData& data) {
    // With no opponent or no winner there is no verdict to give, and both labels are blanked.
    if (!Opponent() || data.winTeam == PetFightRules::kNoTeam) {
        myTeamLabelText->SetText("");
        otherTeamLabelText->SetText("");
        return;
    }
    const bool isWon = data.winTeam == PetFightRules::kPlayerTeam;
    myTeamLabelText->SetText(LocalizationManager::GetCommon(isWon ? "あなたの勝ち" : "あなたの負け"));
    // The opponent's name goes into rich text, so its tags are escaped and can't style the label.
    otherTeamLabelText->SetText(
        LocalizationManager::GetCommon(isWon ? "あいての負け" : "あいての勝ち", EscapeTags(Opponent()->userName)));
}

void PetBattleResultPanel::RefreshTeamContents() {
    myTeamContent->InitForResult(PetBattlePlayerResult::OfPlayer(), true);
    if (Opponent()) return otherTeamContent->InitForResult(PetBattlePlayerResult::OfOpponent(*Opponent()), false);
    LogWarning("PetBattleSession.SelectedEnemyEntry が null ですわ");
    otherTeamContent->Hide();
}

}  // namespace vask
