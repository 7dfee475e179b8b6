/*
 * Runs a coin frame by frame: it rests, flies to the hero once its wait is over, then pays its
 * amount into the current slot and destroys itself.
 */
#include "field/drops/DropGold.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/drops/PickUp.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void DropGold::OnUpdate() {
    timer += DeltaTime();
    if (timer < kDropRestTime) return;
    if (timer > waitTime) FlyToHero(object(), MOVESPEED);

    const float gap = DistanceToHero(object());
    // Clearing the wait is lasting: from the next frame on the coin keeps flying, even if the hero
    // moves out of range again.
    if (gap < haniDistance) waitTime = 0;
    if (gap >= distance) return;
    Play(BattleSound::Coin);
    CurrentSlot().AddGold(amount);
    Destroy(object());
}

}  // namespace vask
