#include "world/gimmicks/LevelUpdater.h"

#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"

namespace vask {

void LevelUpdater::OnStart() {
    constexpr int64_t kLevelsPerSuperRebirth = 100;

    if (!targerCreater) return;
    targerCreater->SetEnemyLevel(Hero::Instance->level + kLevelsPerSuperRebirth * CurrentHero().superTenseiCount);
}

}  // namespace vask
