/*
 * Shows one quest and lets the player accept it or collect its reward. `PanelInit` checks the
 * quest before it keeps a copy in `questSet`, and closing empties that copy. The quest's progress
 * lives in the save slot, looked up by rank.
 */
#include "world/quest/QuestPanel.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/quest/QuestRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "world/quest/QuestTraccer.h"

namespace vask {

void QuestPanel::PanelInit(const QuestSet& set) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    const SozaiData* reward = tables.sozaiTable.Find(set.targetSet.targetNum);
    if (!reward) {
        LogError("quest {} pays material {}, which does not exist", set.questRank, set.targetSet.targetNum);
        return;
    }
    // Runs before the target is read from the save below. If it fails, the panel stays shut and
    // `questSet` is left as it was.
    if (!EnsureQuestTarget(set.questRank)) return;
    // Set before `ShowProgress`, which reads it without a check.
    questSet = set;

    const EnemyCharacter& enemy =
        tables.enemyTable.All.at(CurrentSlot().GetQuestSaveData(set.questRank).tartgetEnemyNum);
    enemyImage->SetSprite(enemy.PetIconSprite());
    questText->SetText(LocalizationManager::GetCommon("依頼内容", enemy.enemyName(), set.needDefeteAmount));
    getImage->SetSprite(reward->SozaiSprite());
    getNameText->SetText(fmt::format("{} x {}", reward->sozaiName(), set.targetSet.amount));
    ShowProgress();
    Open();
}

void QuestPanel::SelfClose() {
    questSet.reset();
    Panel::SelfClose();
}

void QuestPanel::AcceptButton() {
    // After closing there is no quest, so a second press does nothing.
    if (!questSet) return;
    // The rules are applied before the announcement, since closing discards the quest.
    AcceptQuest(*questSet);
    CloseAndAnnounce("クエスト開始");
    Play(LongSound::Challenge);
}

void QuestPanel::RewardButton() {
    // Completion is tested again here, and does not rest on the button being hidden.
    if (!questSet || !IsQuestComplete(*questSet)) return;
    CollectQuestReward(*questSet);
    CloseAndAnnounce("クエスト完了");
    Play(LongSound::Reward);
}

void QuestPanel::ShowProgress() {
    const QuestSaveData& quest = CurrentSlot().GetQuestSaveData(questSet->questRank);
    const int need = questSet->needDefeteAmount;
    progressText->SetText(
        quest.isQuesting ? LocalizationManager::GetCommon("クエスト進捗", QuestKills(quest, need), need) : "");
    // Accepting is offered only while the quest is not running. The reward button depends on
    // completion alone.
    acceptButton->SetActive(!quest.isQuesting);
    rewardButton->SetActive(IsQuestComplete(*questSet));
}

void QuestPanel::CloseAndAnnounce(std::string_view key) {
    // In this order the message takes over the game stop; in the other the field would run beneath it.
    SelfClose();
    Hub().textWindowPanel->ShowMsgText_noSound(LocalizationManager::GetCommon(key));
    // The tracker is refreshed after the save has changed, so it gains or loses the row at once.
    Hub().questTraccer->RefreshList();
}

}  // namespace vask
