/*
 * Fills one row with a boss's portrait, name and times, hiding who the boss is until it has been
 * beaten once.
 */
#include "world/overlays/RTARankingContent.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/combat/BossProgress.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"

namespace vask {

void RTARankingContent::ContentInit(int enemyNum, int rankNum) {
    const SaveSlot& slot = CurrentSlot();
    const int rank = rankNum + 1;
    offImage->object().SetActive(slot.rtaTimeList[rankNum] == 0);

    const EnemyCharacter& boss = ResourcesMaster::Get().enemyTable.All[enemyNum];
    const bool isKnown = slot.enemySaveDataList[enemyNum].deathCount > 0;
    bossImage->SetSprite(boss.PetIconSprite());
    // Black tints the portrait into a silhouette.
    bossImage->color = isKnown ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    nameText->SetText(fmt::format("{}.{}", rank, isKnown ? boss.enemyName() : " ???????"));

    // Must come before the text is built, so that a new record already appears as the best.
    PromoteSpeedRunTime(rank);
    timeText->SetText(fmt::format("<color=#FFA500>BEST: {}</color>\n{}",
                                  TimeFormatter::ToRecord(slot.rtaBestTimeList[rankNum]),
                                  TimeFormatter::ToRecord(slot.rtaTimeList[rankNum])));
}

}  // namespace vask
