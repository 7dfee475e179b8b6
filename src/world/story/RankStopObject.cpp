/*
 * Removes the barrier by either of two ways, the hero's touch or a routine that polls the rank, so
 * it can go without being touched.
 */
#include "world/story/RankStopObject.h"

#include "engine/scene/SceneObject.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void RankStopObject::OnCollisionEnter(SceneObject& other) {
    if (other.tag != "Hero") return;
    if (IsReached()) return Destroy(object());
    ShowMessage(LocalizationManager::GetCommon("ランク通行止め", ResourcesMaster::GetRankName(enableRank)));
}

Routine RankStopObject::GiveWayOnceReached() {
    constexpr float kCheckSeconds = 1;

    // The first new check comes after a frame and later ones a second apart; a rank already
    // reached skips both waits.
    if (!IsReached()) co_await NextFrame();
    while (!IsReached()) co_await Seconds(kCheckSeconds);
    Destroy(object());
}

bool RankStopObject::IsReached() const {
    return CurrentHero().storyRank >= enableRank;
}

}  // namespace vask
