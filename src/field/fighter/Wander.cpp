/*
 * Alternates between resting and strolling, one frame per call, with the state kept in the struct
 * between calls.
 */
#include "field/fighter/Wander.h"

#include "base/math/Random.h"
#include "engine/scene/Clock.h"
#include "field/fighter/Walker.h"
#include "model/combat/MoveTuning.h"

namespace vask {

void Wander::RandomWalk(Walker& walker, Vec2 home, float radius, float fullSpeed) {
    constexpr float kArrivalDistance = 0.5f;
    if (radius <= 0) return;

    if (moveTimer > MoveTuning::moveInterval) {
        Random& random = GameRandom::Get();
        moveTimer = 0;
        isMoving = true;
        // Drawn around home, not around the present position, so strolls never add up to a drift
        // away.
        nextPos = home + Vec2{random.Range(-radius, radius), random.Range(-radius, radius)};
        walker.Face(nextPos);
    }
    if (isMoving) {
        walker.StepTowards(nextPos, fullSpeed * MoveTuning::randomRate);
        isMoving = !walker.IsWithin(nextPos, kArrivalDistance);
    } else {
        // Counts only at rest, so a long stroll does not shorten the next pause.
        moveTimer += DeltaTime();
    }
}

}  // namespace vask
