/*
 * Passes a level and a species to a spawn area when the scene starts. The end dungeon's updaters
 * work from the floor in MugenEndEntranceMaster, the prison's from its own static level. An
 * updater without an area does nothing.
 */
#include "world/depths/SpawnUpdaters.h"

#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "field/enemy/EnemyCreater.h"
#include "model/dungeon/EndDungeon.h"
#include "world/depths/MugenEndEntranceMaster.h"

namespace vask {

int MugenEndLevelUpdater::SelectEnemyNum() {
    Random& random = GameRandom::Get();
    const int rare = RareEndSpecies(MugenEndEntranceMaster::STAGE_RANK, random.Value());
    // A negative result means no rare species came up; 0 is a valid species number.
    return rare >= 0 ? rare : DrawDungeonSpecies(*MugenEndEntranceMaster::selectedMosnterList, random);
}

void MugenEndLevelUpdater::OnStart() {
    if (!targerCreater) return;
    targerCreater->SetEnemyLevelAndEnemyNum(EndEnemyLevel(MugenEndEntranceMaster::STAGE_RANK), SelectEnemyNum());
}

void MugenEndKoteiUpdater::OnStart() {
    if (!targerCreater) return;
    const int64_t floor = MugenEndEntranceMaster::STAGE_RANK;
    if (!EndGuardsOnFloor(floor, enableStageNum)) return targerCreater->object().Hide();
    targerCreater->SetEnemyLevelAndEnemyNum(EndGuardLevel(floor), enemyNum);
}

void UraLevelUpdater::OnStart() {
    if (!targerCreater) return;
    Random& random = GameRandom::Get();
    // The chance is settled first: at 0.25, a quarter of the draws give `rareEnemyNum` and the
    // rest go to `selectMonsters`.
    const int species = random.Chance(changeRate) ? rareEnemyNum : DrawDungeonSpecies(selectMonsters, random);
    targerCreater->SetEnemyLevelAndEnemyNum(CURRENT_ENEMY_LEVEL, species);
}

}  // namespace vask
