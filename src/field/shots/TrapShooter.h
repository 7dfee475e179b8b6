#pragma once

#include <array>
#include <cstdint>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "model/StatusType.h"

namespace vask {

class TrapBullet;

/// A trap that fires a limited number of magic shots one way, the first a second after its map starts.
class TrapShooter : public Component {
public:
    Template<TrapBullet> bulletPrefab;
    std::array<int64_t, kStatusCount> attakerStatusList{};  ///< In `StatusType` order.
    Vec2 shootDirection{1, 0};
    float shootInterval = 1;
    int shotLimit = 1;

    FIELDS(bulletPrefab, attakerStatusList, shootDirection, shootInterval, shotLimit)

private:
    void OnUpdate() override;
    void Shoot();

    float timer = 1;
    int count = 0;
};

}  // namespace vask
