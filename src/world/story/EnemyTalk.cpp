/*
 * Silences the inherited talk area once the save counts a death for this boss.
 */
#include "world/story/EnemyTalk.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"

namespace vask {

void EnemyTalk::EnemyTalkInit(int bossNum) {
    enemyNumber = bossNum;
    object().Hide();
}

bool EnemyTalk::IsSilent() const {
    const auto& records = CurrentSlot().enemySaveDataList;
    const auto species = static_cast<size_t>(enemyNumber);
    // A negative number became a huge size_t above, so this comparison covers both ends of the
    // list.
    return species >= records.size() || records[species].deathCount > 0;
}

}  // namespace vask
