/*
 * Follows a quest without counting kills itself: accepting it notes the slot's death count for the
 * target species, and progress is the growth since then. EnsureQuestTarget has to succeed before
 * AcceptQuest, which reads the target's record.
 */
#include "model/quest/QuestRules.h"

#include <algorithm>

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

int TargetDeaths(const QuestSaveData& quest) {
    // at() throws for a number outside the list, so the quest must have a target by now.
    return CurrentSlot().enemySaveDataList.at(quest.tartgetEnemyNum).deathCount;
}

}  // namespace

bool EnsureQuestTarget(int questRank) {
    QuestSaveData& quest = CurrentSlot().GetQuestSaveData(questRank);
    if (quest.tartgetEnemyNum >= 0) return true;
    const EnemyCharacter* enemy = ResourcesMaster::Get().PickQuestEnemy(questRank, true);
    if (!enemy) return false;
    quest.tartgetEnemyNum = enemy->SaveNumber;
    SaveData::Save();
    return true;
}

void AcceptQuest(const QuestSet& set) {
    QuestSaveData& quest = CurrentSlot().GetQuestSaveData(set.questRank);
    quest.isQuesting = true;
    quest.startCount = TargetDeaths(quest);
    quest.needDefeteAmount = set.needDefeteAmount;
    SaveData::Save();
}

int QuestKills(const QuestSaveData& quest, int need) {
    // With 40 deaths at the start and 47 now, 7 kills count, or 5 if only 5 are needed. The
    // subtraction is done in 64 bits so that it cannot overflow, and the max keeps the clamp's
    // bounds in order for a negative need.
    const int64_t kills = int64_t{TargetDeaths(quest)} - quest.startCount;
    return static_cast<int>(std::clamp<int64_t>(kills, 0, std::max(need, 0)));
}

bool IsQuestComplete(const QuestSet& set) {
    const QuestSaveData& quest = CurrentSlot().GetQuestSaveData(set.questRank);
    // isQuesting is tested first so that no target is looked up for a quest that was not accepted.
    return quest.isQuesting && QuestKills(quest, set.needDefeteAmount) >= set.needDefeteAmount;
}

void CollectQuestReward(const QuestSet& set) {
    // Paying comes first: should at() throw for a bad material number, the quest keeps its state.
    // Unlike the steps above, this one does not save.
    CurrentSlot().sozaiDataList.at(set.targetSet.targetNum).AddAmount(set.targetSet.amount);
    CurrentSlot().GetQuestSaveData(set.questRank).QuestInit();
}

}  // namespace vask
