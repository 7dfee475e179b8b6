/*
 * Makes the enemies in table order when the component starts, and ends the row at the first one
 * that fails to appear.
 */
#include "playtest/developer/CreateTestMonster.h"

#include "engine/content/Template.h"
#include "field/enemy/Enemy.h"
#include "model/ResourcesMaster.h"

namespace vask {

void CreateTestMonster::OnStart() {
    Vec2 place = object().position();
    for (const EnemyCharacter& species : ResourcesMaster::Get().enemyTable.All) {
        if (species.Release <= 0) continue;
        const Ref<Enemy> enemy = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, object(), place);
        if (!enemy) return;
        enemy->EnemyInit(nullptr, species.SaveNumber, enemyLevel, false);
        // Moves on only after a spawn, so unreleased species leave no gap.
        place.x += xOffset;
    }
}

}  // namespace vask
