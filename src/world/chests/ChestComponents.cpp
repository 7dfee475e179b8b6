/*
 * Ties the chest component classes to the string names by which the registry knows them, spelled
 * here exactly like the classes. The strings stand on their own: renaming a class does not rename
 * its entry.
 */
#include "world/chests/ChestComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "world/chests/ArenaKey_TreasureRate.h"
#include "world/chests/Owabi60.h"
#include "world/chests/RandomArenaCoinManager.h"
#include "world/chests/RandomObjSetManager.h"
#include "world/chests/TreasureBox.h"

namespace vask {

void RegisterChestComponents(ComponentRegistry& registry) {
    registry.Add<ArenaKey_TreasureRate>("ArenaKey_TreasureRate");
    registry.Add<Owabi60>("Owabi60");
    registry.Add<RandomArenaCoinManager>("RandomArenaCoinManager");
    registry.Add<RandomObjSetManager>("RandomObjSetManager");
    registry.Add<TreasureBox>("TreasureBox");
}

}  // namespace vask
