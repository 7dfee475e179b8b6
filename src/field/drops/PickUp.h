#pragma once

#include "base/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace vask {

class SceneObject;

// What coins and materials on the ground have in common.

/// Seconds for which a new drop lies still, so that it is seen.
inline constexpr float kDropRestTime = 0.3f;

Vec2 HeroPosition();
float DistanceToHero(const SceneObject& drop);

/// One frame of flight, that much faster than the hero walks.
void FlyToHero(SceneObject& drop, float extraSpeed);

/// Empty for a number that names no material.
Sprite MaterialIcon(int itemNum);

/// Lists a pick-up at the side of the screen, unless the player has switched those toasts off.
void ShowPickUpToast(int itemNum, int amount);

/// Adds a find to the slot, with its toasts, and with a jingle for the first of its kind.
void CollectMaterial(int itemNum, int amount);

}  // namespace vask
