/*
 * Shows the ranking list that BackendMaster holds, and asks the server only while that list is
 * missing or empty. PanelInit either builds the rows at once or raises the loading overlay and
 * leaves the rest to RankingGetCallBack. The rows last until the panel closes or is filled again.
 */
#include "world/endless/MugenRankingPanel.h"

#include "model/LocalizationManager.h"
#include "model/save/SaveData.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "world/endless/MugenRankingContent.h"

namespace vask {

void MugenRankingPanel::PanelInit() {
    if (!BackendMaster::SendEnableCheck()) return ShowMessage(LocalizationManager::GetCommon("ランキング確認不可"));
    Open();
    // This placeholder stays if the player's id is not in the list.
    myRankText->SetText("---");
    BackendMaster& backend = *BackendMaster::Instance;
    if (backend.rankingList && !backend.rankingList->empty()) return CreateRankingContent();
    Hub().loadingPanel->PanelInit();
    backend.GetRankingData({this, &MugenRankingPanel::RankingGetCallBack});
}

void MugenRankingPanel::SelfClose() {
    DeleteChild();
    scrollRect->ScrollToTop();
    Panel::SelfClose();
}

void MugenRankingPanel::RankingGetCallBack(ServerResult result) {
    // Lowered before any return, or a failed request would leave the overlay up.
    Hub().loadingPanel->SelfClose();
    if (!isOpen()) return;  // The back key works under the overlay.
    if (result == ServerResult::Success) return CreateRankingContent();
    ShowNotice(LocalizationManager::GetCommon("endless.noRanking"));
}

void MugenRankingPanel::CreateRankingContent() {
    DeleteChild();
    int place = 0;
    for (const ServerRankingData& entry : *BackendMaster::Instance->rankingList) {
        if (const Ref<MugenRankingContent> row = Instantiate(rankingContent, *contentParent))
            row->ContentInit(place, entry);
        // Counted even if no row could be made. From here on place starts at 1, so the first
        // entry's owner reads 1.
        ++place;
        if (entry.uid == SaveData::Instance().userId)
            myRankText->SetText(LocalizationManager::GetCommon("順位の単位", place));
    }
}

void MugenRankingPanel::DeleteChild() {
    DestroyChildren(*contentParent);
}

}  // namespace vask
