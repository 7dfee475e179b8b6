/*
 * Opens a visit to the pet ring and finds opponents for it. Offers come from the session's cache
 * while it holds enough, otherwise from the server, whose answer refills the cache; both ways end
 * in ShowAndConsumeRandomThreeFromSessionCache. Pressing a card stores the choice in the session,
 * where the result panel finds it, and hands it to the spawner.
 */
#include "arena/petbattle/PetBattleMatchPanel.h"

#include <algorithm>

#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/PetBattleTeamContent.h"
#include "arena/petbattle/WayBack.h"
#include "engine/scene/Stage.h"
#include "model/LocalizationManager.h"
#include "model/petbattle/EntryCost.h"
#include "model/petbattle/PetBattleSession.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"

namespace vask {
namespace {

constexpr size_t kOffers = 3;

}  // namespace

void PetBattleMatchPanel::PanelInit() {
    Open();
    myTeamContent->InitForResult(PetBattlePlayerResult::OfPlayer(), true);  // With the rank before the cost.
    EnterPetBattle();
    RefreshMatchList(false);
}

void PetBattleMatchPanel::OnPressBattleEntry(const PetBattleMatchEntry& entry) {
    PetBattleSession::SelectedEnemyEntry = entry;
    const auto spawners = Stage::Get().FindAll<ArenaPetSpawner>();
    // Without a spawner there is no ring to fight in, so the panel stays open.
    if (spawners.empty()) return;
    SelfClose();
    spawners.front()->StartBattleWithEntry(&entry);
}

void PetBattleMatchPanel::OnDestroy() {
    // The loading panel belongs to the shared canvas and would outlast this panel if a request
    // were still open. The canvas may itself be gone by then, hence the check.
    if (isLoading && CommonCanvas::IsPresent()) Hub().loadingPanel->SelfClose();
    Panel::OnDestroy();
}

void PetBattleMatchPanel::RefreshMatchList(bool forceRefresh) {
    if (isLoading) return;
    if (!forceRefresh && PetBattleSession::HasEnoughEntriesForDisplay(kOffers)) {
        return ShowAndConsumeRandomThreeFromSessionCache();
    }
    // Set before the request goes out, so that an answer arriving at once can clear it again.
    isLoading = true;
    HideAllContents();
    Hub().loadingPanel->PanelInit();
    BackendMaster::Instance->GetPetBattleEnemyList({this, &PetBattleMatchPanel::OnMatchEntriesLoaded},
                                                   SaveData::Instance().saveSlots[0].heroSaveData.petBattleRank);
}

// A failed request leaves the list empty and so takes the same path as too few opponents. Two
// opponents, for example, bring up the message and leave the cache untouched.
void PetBattleMatchPanel::OnMatchEntriesLoaded(ServerResult result, const PetBattleEnemyListResponse* answer) {
    isLoading = false;
    Hub().loadingPanel->SelfClose();
    PetBattleSession::Entries opponents;
    if (result == ServerResult::Success && answer) opponents = ReadOpponents(answer->list);
    if (opponents.size() < kOffers) {
        return ShowMessage(LocalizationManager::GetCommon("対戦相手不在"),
                           {this, &PetBattleMatchPanel::NoMatchCallBack});
    }
    PetBattleSession::ClearEnemyCache();
    PetBattleSession::CachedEnemyEntries = std::move(opponents);
    ShowAndConsumeRandomThreeFromSessionCache();
}

void PetBattleMatchPanel::ShowAndConsumeRandomThreeFromSessionCache() {
    HideAllContents();
    if (!PetBattleSession::DrawEntries(kOffers)) return LogWarning("表示に必要な候補数が不足していますわ");
    const PetBattleSession::Entries& shown = *PetBattleSession::CurrentShownEntries;
    // The shorter of the two lists sets the limit; cards without an offer stay hidden from the
    // call above.
    for (size_t card = 0; card < std::min(shown.size(), teamContents.size()); ++card) {
        teamContents[card]->Init(*this, shown[card]);
    }
}

void PetBattleMatchPanel::HideAllContents() {
    for (const Ref<PetBattleTeamContent>& card : teamContents) card->Hide();
}

// Pays coins to a player who found no opponent, saves them and leads back to the waiting room.
void PetBattleMatchPanel::NoMatchCallBack() {
    CurrentSlot().AddArenaCoin(kNoOpponentCoins);
    SaveData::Save();
    SelfClose();
    ReturnToWaitRoom();
}

}  // namespace vask
