/*
 * Draws a quest's target and kills from the save, and remembers what it drew so that unchanged
 * parts are not set again. `Bind` chooses the quest and must come before the first refresh.
 */
#include "world/quest/QuestTraccerContet.h"

#include "model/ResourcesMaster.h"
#include "model/quest/QuestRules.h"
#include "model/save/Current.h"

namespace vask {

void QuestTraccerContet::Bind(int rank) {
    questRank = rank;
    // Forgetting the drawn values makes the next refresh draw everything, even for the same rank.
    cachedEnemyNum = cachedCurrent = cachedNeed = kNotShown;
}

void QuestTraccerContet::RefreshVisual() {
    const QuestSaveData* quest = RunningQuest();
    if (!quest) return;
    if (cachedEnemyNum != quest->tartgetEnemyNum) {
        cachedEnemyNum = quest->tartgetEnemyNum;
        enemyImage->SetSprite(ResourcesMaster::Get().enemyTable.All.at(cachedEnemyNum).PetIconSprite());
    }
    const int need = quest->needDefeteAmount;
    const int current = QuestKills(*quest, need);
    if (current == cachedCurrent && need == cachedNeed) return;
    cachedCurrent = current;
    cachedNeed = need;
    progressText->SetText(fmt::format("{}/{}", current, need));
    // With 10 needed, 9 kills are white and 10 are red.
    progressText->color = current >= need ? kRed : kWhite;
}

bool QuestTraccerContet::IsTargetEnemy(int enemyNum) const {
    const QuestSaveData* quest = RunningQuest();
    return quest && quest->tartgetEnemyNum == enemyNum;
}

const QuestSaveData* QuestTraccerContet::RunningQuest() const {
    const auto& quests = CurrentSlot().GetQuestSaveDataList();
    // A rank past the end counts as not running. The pointer leads into the save's own list, so it
    // is fetched anew for each use.
    return questRank < std::ssize(quests) && quests[questRank].isQuesting ? &quests[questRank] : nullptr;
}

}  // namespace vask
