#pragma once

#include <vector>

#include "base/Global.h"
#include "engine/scene/Component.h"

namespace vask {

class EnemyCreater;

/// Gives a spawn area of the end dungeon the floor's level and a species drawn for it.
class MugenEndLevelUpdater final : public Component {
public:
    Ref<EnemyCreater> targerCreater;

    FIELDS(targerCreater)

    static int SelectEnemyNum();

private:
    void OnStart() override;
};

/// Gives a spawn area of the end dungeon a fixed species, and hides it on the floors where that does not appear.
class MugenEndKoteiUpdater final : public Component {
public:
    Ref<EnemyCreater> targerCreater;
    int enableStageNum = -1;  ///< It appears on the multiples of this; -1 for every floor.
    int enemyNum = 0;

    FIELDS(targerCreater, enableStageNum, enemyNum)

private:
    void OnStart() override;
};

/// Gives a spawn area of the prison tower the level of the climb and one of its species.
class UraLevelUpdater final : public Component {
public:
    static inline Global<int> CURRENT_ENEMY_LEVEL;

    Ref<EnemyCreater> targerCreater;
    std::vector<int> selectMonsters;
    float changeRate = 0;  ///< The chance, from 0 to 1, of `rareEnemyNum` instead.
    int rareEnemyNum = 0;

    FIELDS(targerCreater, selectMonsters, changeRate, rareEnemyNum)

private:
    void OnStart() override;
};

}  // namespace vask
