#pragma once

#include "model/quest/QuestSet.h"
#include "model/save/QuestSaveData.h"

// The course of a quest in the slot in play: a target is drawn, the quest is accepted, its reward is collected.

namespace vask {

/// Gives a quest that has no target one, and saves it so that a restart draws no other. False if there is none to draw.
bool EnsureQuestTarget(int questRank);

/// Starts counting kills from now, and saves.
void AcceptQuest(const QuestSet& set);

/// The kills since the quest was accepted, up to `need`.
int QuestKills(const QuestSaveData& quest, int need);

bool IsQuestComplete(const QuestSet& set);

/// Pays the reward and lets the rank start anew.
void CollectQuestReward(const QuestSet& set);

}  // namespace vask
