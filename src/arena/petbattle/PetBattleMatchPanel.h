/*
 * Declares the panel that stands between entering the pet ring and the fight. Its cards report a
 * press through OnPressBattleEntry, and opening and refreshing share RefreshMatchList.
 */
#pragma once

#include <vector>

#include "model/petbattle/PetBattleMatchEntry.h"
#include "online/ServerResult.h"
#include "shell/panel/Panel.h"

namespace vask {

class PetBattleTeamContent;
struct PetBattleEnemyListResponse;

/// Takes the entry cost of a pet battle and offers three opponents: `layouts/arena/petbattle/MatchPanel`.
class PetBattleMatchPanel : public Panel {
public:
    Ref<PetBattleTeamContent> myTeamContent;
    std::vector<Ref<PetBattleTeamContent>> teamContents;

    FIELDS(myTeamContent, teamContents)
    OPERATIONS(PressRefreshButton, PressCloseButton)

    void PanelInit() override;
    // Skips the cache and asks the server, unless a request is still open.
    void PressRefreshButton() { RefreshMatchList(true); }
    void PressCloseButton() { SelfClose(); }
    void OnPressBattleEntry(const PetBattleMatchEntry& entry);

private:
    void OnDestroy() override;

    void RefreshMatchList(bool forceRefresh);
    void OnMatchEntriesLoaded(ServerResult result, const PetBattleEnemyListResponse* answer);
    void ShowAndConsumeRandomThreeFromSessionCache();
    void HideAllContents();
    void NoMatchCallBack();

    // True from the request to its answer. It blocks a second request and tells OnDestroy that the
    // loading panel is still up.
    bool isLoading = false;
};

}  // namespace vask
