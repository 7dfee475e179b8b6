/*
 * Counts down between shots and gives each one stats built from the trap's own list.
 */
#include "field/shots/TrapShooter.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "field/shots/TrapBullet.h"
#include "shell/Shell.h"

namespace vask {

void TrapShooter::OnUpdate() {
    if (IsFrozen()) return;
    timer -= DeltaTime();
    // With an interval of 1 and a limit of 3, shots leave after about 1, 2 and 3 seconds.
    if (timer > 0 || count >= shotLimit) return;
    timer = shootInterval;
    Shoot();
}

void TrapShooter::Shoot() {
    BattleStatus attacker;
    attacker.currentStatus = attakerStatusList;
    attacker.isIntCharacter = true;
    if (const auto shot = Instantiate(bulletPrefab, Stage::Get().scene(), object().position())) {
        shot->Init(shootDirection, attacker);
    }
    // A shot that could not be made counts too.
    ++count;
}

}  // namespace vask
