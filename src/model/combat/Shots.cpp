/*
 * Turns SPD into a speed that stops rising at 20, from SPD 1600 on, and size into a hit radius.
 */
#include "model/combat/Shots.h"

#include <algorithm>

namespace vask {

float ShotSpeed(int64_t spd) {
    return std::min(static_cast<float>(spd) / 100 + 4, 20.0f);
}

float ShotHitRadius(float size) {
    return size > 1 ? size / 2.5f + 0.1f : 0.6f;
}

}  // namespace vask
