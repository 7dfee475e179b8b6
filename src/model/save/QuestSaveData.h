#pragma once

#include "base/Fields.h"

namespace vask {

/// Progress of one quest rank.
struct QuestSaveData {
    int tartgetEnemyNum = -1;  ///< Species to defeat; -1 until one is drawn.
    int startCount = 0;        ///< Its kill count when the quest was accepted.
    int needDefeteAmount = 0;
    bool isQuesting = false;

    FIELDS(tartgetEnemyNum, startCount, needDefeteAmount, isQuesting)

    /// Ends the quest and forgets its target.
    void QuestInit() {
        tartgetEnemyNum = -1;
        startCount = 0;
        isQuesting = false;
    }
};

}  // namespace vask
