#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/SceneObject.h"

namespace vask {

struct BattleStatus;

/// A component that can be hit: the status of the hero, an enemy, a pet or an arena fighter. Keep one in a
/// `Ref<TakeDamage>`, which lets go once the character is gone.
class TakeDamage : public Component {
public:
    /// Receives one normal attack.
    virtual void TakeNormalDamage(const BattleStatus& attacker) = 0;

    /// The object that says where the character stands.
    virtual SceneObject& GetTransform() const { return object(); }
};

}  // namespace vask
