/*
 * Checks the condition once, at the start, and swaps the barrier for the way through if it is met.
 */
#include "world/gimmicks/Passage.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"

namespace vask {

void Passage::OnStart() {
    if (!IsEarned()) return;
    if (moveObject) moveObject->Show();
    if (collisionObject) collisionObject->Hide();
}

bool GardenUra_Jigen_Gimic::IsEarned() const {
    constexpr int kGuardian = 108;
    // Indexed directly, so the list must hold more than 108 entries.
    return CurrentSlot().enemySaveDataList[kGuardian].deathCount > 0;
}

bool Home_Jigen_Gimic::IsEarned() const {
    constexpr int kOpeningRank = 6;
    return CurrentHero().storyRank >= kOpeningRank;
}

}  // namespace vask
