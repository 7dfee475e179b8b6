#include "field/enemy/BossMusic.h"

#include "engine/scene/SceneObject.h"
#include "field/CurrentMap.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "shell/Shell.h"
#include "shell/sound/SoundManager.h"

namespace vask {
namespace {

// The gap between the two keeps the tunes from changing back and forth at one spot.
constexpr float kStartsWithin = 25;
constexpr float kEndsBeyond = 35;

}  // namespace

void BossMusic::OnCreate() {
    status_ = object().Get<EnemyStatusManager>();
}

void BossMusic::OnUpdate() {
    // A boss that is fading away would not be there to end its tune.
    if (status_->isDead || !Hero::Instance) return;
    const float distance = Distance(Hero::Instance->object().position(), object().position());
    if (!isBGMChanged && distance <= kStartsWithin) {
        isBGMChanged = true;
        Play(Music::Boss);
    } else if (isBGMChanged && distance > kEndsBeyond) {
        isBGMChanged = false;
        SoundManager::Instance->PlayBGM(CurrentMap::bgmNumber);
    }
}

}  // namespace vask
