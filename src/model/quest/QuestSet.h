#pragma once

#include "model/quest/NeedSozaiSet.h"

namespace vask {

/// What a quest giver asks for and pays.
struct QuestSet {
    int questRank = 0;  ///< Decides which species are drawn, and numbers the slot's record of the quest.
    int needDefeteAmount = 1;
    NeedSozaiSet targetSet;  ///< The reward: a material, whatever its kind says.

    FIELDS(questRank, needDefeteAmount, targetSet)
};

}  // namespace vask
