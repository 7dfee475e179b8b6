/*
 * Sets the area's enemy level once, at the start, from the hero's level and superTenseiCount;
 * later gains do not change it here.
 */
#include "world/gimmicks/LevelUpdater.h"

#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/combat/Spawning.h"
#include "model/save/Current.h"

namespace vask {

void LevelUpdater::OnStart() {
    if (!targerCreater) return;
    targerCreater->SetEnemyLevel(LevelKeepingUp(Hero::Instance->level, CurrentHero().superTenseiCount));
}

}  // namespace vask
