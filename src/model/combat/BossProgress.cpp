/*
 * Keeps the speed-run times and the story rank in the current slot. Ranks count from 1 and the
 * lists from 0, hence the `- 1` in the indexes.
 */
#include "model/combat/BossProgress.h"

#include "model/save/Current.h"

namespace vask {

bool IsRTAEnable(int bossRank) {
    if (bossRank <= 0 || bossRank > SaveSlot::kRtaRanks) return false;
    // Rank 3 needs the flag of rank 2, which is at index 1; rank 1 has nothing before it.
    return bossRank == 1 || CurrentSlot().rtaBossClearFlag[bossRank - 2];
}

void RecordSpeedRun(int bossRank) {
    SaveSlot& slot = CurrentSlot();
    if (!IsRTAEnable(bossRank) || slot.rtaBossClearFlag[bossRank - 1]) return;
    slot.rtaBossClearFlag[bossRank - 1] = true;
    slot.rtaTimeList[bossRank - 1] = slot.rtaTimer;
    // At once, and not only when the records are next shown: the altar of super rebirth reads the best times.
    PromoteSpeedRunTime(bossRank);
}

void PromoteSpeedRunTime(int bossRank) {
    // The index is not checked here, so the rank must be from 1 to kRtaRanks.
    const float time = CurrentSlot().rtaTimeList[bossRank - 1];
    float& best = CurrentSlot().rtaBestTimeList[bossRank - 1];
    // A time of 0 means that none has been set, in either list.
    if (time > 0 && (best == 0 || time < best)) best = time;
}

void RestartSpeedRun() {
    SaveSlot& slot = CurrentSlot();
    slot.rtaTimeList = {};
    slot.rtaBossClearFlag = {};
    slot.rtaTimer = 0;
}

bool RaiseStoryRank(int bossRank) {
    HeroSaveData& hero = CurrentHero();
    if (hero.storyRank >= bossRank) return false;
    hero.storyRank = bossRank;
    if (bossRank == 2 || bossRank == 4 || bossRank == 6) hero.isNextCosmo = true;
    return true;
}

}  // namespace vask
