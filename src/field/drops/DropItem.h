#pragma once

#include "engine/scene/Component.h"

namespace vask {

class DropItemPool;
class SpriteRenderer;

/// A material left by an enemy. It flies to the hero after a moment, and blinks away if it never arrives. With the
/// slot's automatic pick-up on, it is taken as soon as it has landed, wherever the hero is.
class DropItem : public Component {
public:
    static constexpr float MOVESPEED = 30;

    float haniDistance = 2.9f;  ///< A hero this near need not wait.
    float distance = 0.5f;      ///< It is collected from this near.
    float waitTime = 1.7f;
    Ref<SpriteRenderer> itemImage;

    FIELDS(haniDistance, distance, waitTime, itemImage)

    void OnRented(int itemNum, int amount);
    void SetPool(DropItemPool& pool);
    void ReturnToPool();

private:
    void OnUpdate() override;
    void Collect();
    void BlinkAway();

    float timer = 0;
    int itemNumber = 0;
    int addAmount = 0;
    Ref<DropItemPool> _pool;
};

}  // namespace vask
