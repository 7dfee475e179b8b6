/*
 * Draws x and y independently, so the chest can land anywhere in a rectangle of its local space.
 */
#include "world/chests/RandomObjSetManager.h"

#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "world/chests/TreasureBox.h"

namespace vask {

void RandomObjSetManager::OnEnable() {
    if (!treasureObject) return;
    Random& random = GameRandom::Get();
    treasureObject->object().localPosition = {random.Range(xRange.x, xRange.y), random.Range(yRange.x, yRange.y)};
}

}  // namespace vask
