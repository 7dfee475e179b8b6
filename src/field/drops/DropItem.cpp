/*
 * Runs one pooled material drop from renting to return. OnRented resets it, OnUpdate lets it rest,
 * fly and at last blink, and both endings, collected or faded, go through ReturnToPool. The timer
 * drives all the stages, so it must start from 0 on every renting.
 */
#include "field/drops/DropItem.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "field/HochiMode.h"
#include "field/drops/DropItemPool.h"
#include "field/drops/PickUp.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kFadeStart = 40;
constexpr float kFadeTime = 5;
constexpr float kFlashes = 14;

}  // namespace

void DropItem::OnRented(int itemNum, int amount) {
    timer = 0;
    itemNumber = itemNum;
    addAmount = amount;
    itemImage->sprite = MaterialIcon(itemNum);
    // The last use may have ended in BlinkAway with the picture partly transparent.
    itemImage->color.a = 1;
}

void DropItem::SetPool(DropItemPool& pool) {
    _pool = pool;
}

void DropItem::ReturnToPool() {
    if (_pool) {
        _pool->Return(*this);
    } else {
        // A drop that was never given a pool has nowhere to go back to.
        Destroy(object());
    }
}

void DropItem::OnUpdate() {
    timer += DeltaTime();
    if (timer < kDropRestTime) return;
    // The player's setting: the bag takes it where it fell, without waiting for the hero.
    if (CurrentSlot().isAutoSozai) return Collect();
    const float gap = DistanceToHero(object());
    if (gap < haniDistance || timer > waitTime) FlyToHero(object(), MOVESPEED);
    // Collecting is tested before blinking, so a fading drop can still be picked up.
    if (gap < distance) {
        Collect();
    } else if (timer > kFadeStart) {
        BlinkAway();
    }
}

void DropItem::Collect() {
    if (!HochiMode::isHochi) Play(BattleSound::PickUp);
    CollectMaterial(itemNumber, addAmount);
    ReturnToPool();
}

void DropItem::BlinkAway() {
    const float progress = (timer - kFadeStart) / kFadeTime;
    // Alpha falls from 1 to 0 and jumps back, 14 times in 5 seconds. At timer 41.25 progress is
    // 0.25, times 14 is 3.5, and the remainder 0.5 gives alpha 0.5.
    itemImage->color.a = 1 - std::fmod(progress * kFlashes, 1.0f);
    if (progress >= 1) ReturnToPool();
}

}  // namespace vask
