#pragma once

#include "world/story/TalkEventObject.h"

namespace vask {

/// What a boss says to a hero who has never beaten it.
class EnemyTalk : public TalkEventObject {
public:
    int enemyNumber = 0;

    DERIVED_FIELDS(TalkEventObject, enemyNumber)

    /// Hides the area; the spawner shows it again when the boss arrives.
    void EnemyTalkInit(int bossNum);

private:
    bool IsSilent() const override;
};

}  // namespace vask
