#include "world/overlays/RTAPanel.h"

#include "model/LocalizationManager.h"
#include "model/combat/BossProgress.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "world/overlays/RTARankingContent.h"

namespace vask {

void RTAPanel::PanelInit() {
    Open();
    for (int row = 0; const Ref<RTARankingContent>& content : rankingContentPrefab) {
        content->ContentInit(BOSS_NUMBER_LIST[row], row);
        ++row;
    }
}

void RTAPanel::ReStartRTA() {
    RestartSpeedRun();
    SelfClose();  // First, or it would set the field going under the message.
    Hub().textWindowPanel->ShowMsgText(LocalizationManager::GetCommon("RTA開始"));
}

}  // namespace vask
