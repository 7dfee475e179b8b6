#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

struct QuestSaveData;

/// One row of the quest tracker: the target and the kills so far, in red once they are enough.
class QuestTraccerContet : public Component {
public:
    Ref<Label> progressText;
    Ref<Image> enemyImage;

    FIELDS(progressText, enemyImage)

    void Bind(int rank);
    void RefreshVisual();
    bool IsTargetEnemy(int enemyNum) const;

    /// Null unless the row's quest is running.
    const QuestSaveData* RunningQuest() const;

private:
    static constexpr int kNotShown = -1;

    int questRank = 0;
    int cachedEnemyNum = kNotShown;
    int cachedCurrent = kNotShown;
    int cachedNeed = kNotShown;
};

}  // namespace vask
