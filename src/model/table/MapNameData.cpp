/*
 * Finds a map's picture through Find, which returns null for the -1 of a map without one.
 */
#include "model/table/MapNameData.h"

#include "model/ResourcesMaster.h"

namespace vask {

Sprite MapNameData::MapImage() const {
    const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(MapImageEnemy);
    return species ? species->PetIconSprite() : Sprite();
}

}  // namespace vask
