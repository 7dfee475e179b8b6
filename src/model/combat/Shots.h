#pragma once

#include <cstdint>

namespace vask {

/// Units a second of a shot whose shooter has that SPD.
float ShotSpeed(int64_t spd);

/// How near a shot of that size must pass to hit.
float ShotHitRadius(float size);

}  // namespace vask
