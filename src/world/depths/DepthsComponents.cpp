/*
 * Binds the component classes used in the depths to string names spelled like the classes. The
 * entries work together through globals: the entrance master sets the floor and the species list,
 * and the updaters, exits and hall master read them.
 */
#include "world/depths/DepthsComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "field/enemy/EnemyCreater.h"
#include "world/chests/TreasureBox.h"
#include "world/depths/EndDungeonExits.h"
#include "world/depths/GoremGekihaObject.h"
#include "world/depths/MugenEndEntranceMaster.h"
#include "world/depths/MugenEndMapMaster.h"
#include "world/depths/PrisonExits.h"
#include "world/depths/SpawnUpdaters.h"
#include "world/depths/TreasureUpdater.h"

namespace vask {

void RegisterDepthsComponents(ComponentRegistry& registry) {
    registry.Add<MugenEndEntranceMaster>("MugenEndEntranceMaster");
    registry.Add<MugenEndMapMaster>("MugenEndMapMaster");
    registry.Add<MugenEndLevelUpdater>("MugenEndLevelUpdater");
    registry.Add<MugenEndKoteiUpdater>("MugenEndKoteiUpdater");
    // Takes its level from its own global, which the two prison exits set, and not from the end
    // dungeon's floor.
    registry.Add<UraLevelUpdater>("UraLevelUpdater");
    registry.Add<GoremGekihaObject>("GoremGekihaObject");
    registry.Add<TreasureUpdater>("TreasureUpdater");
    // Reads no floor, so unlike TreasureUpdater it does not depend on a run.
    registry.Add<TreasureUpdaterMap6>("TreasureUpdaterMap6");
    registry.Add<SceneChangeZone_EndTochu>("SceneChangeZone_EndTochu");
    registry.Add<SceneChangeZone_MugenNext>("SceneChangeZone_MugenNext");
    registry.Add<SceneChangeZone_MugenFinish>("SceneChangeZone_MugenFinish");
    registry.Add<SceneChangeZone_ArenaUra>("SceneChangeZone_ArenaUra");
    registry.Add<SceneChangeZone_Ura>("SceneChangeZone_Ura");
}

}  // namespace vask
