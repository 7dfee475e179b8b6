#pragma once

#include <limits>

#include "base/math/Vec2.h"

namespace vask {

class TakeDamage;

/// One of the hero's side, as seen from some point.
struct NearChara {
    TakeDamage* chara = nullptr;  ///< Null when there is nobody.
    Vec2 position;
    float squaredDistance = std::numeric_limits<float>::infinity();

    /// Takes the candidate only when it is strictly nearer, so that the first of equals stays.
    void Consider(TakeDamage& candidate, Vec2 at, Vec2 from) {
        const float squared = SquaredDistance(at, from);
        if (squared < squaredDistance) *this = {&candidate, at, squared};
    }
};

/// The nearest summoned pet, if it is strictly nearer than `best`; else `best`.
NearChara NearerPet(Vec2 myPos, NearChara best);

/// Whom an enemy or its shot goes for: the hero, or a pet that is strictly nearer. Nobody without a hero.
NearChara FindNearestChara(Vec2 myPos);

inline TakeDamage* GetNearestChara(Vec2 myPos) {
    return FindNearestChara(myPos).chara;
}

}  // namespace vask
