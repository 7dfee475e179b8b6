#include "world/chests/RandomArenaCoinManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "model/reward/ChestRules.h"
#include "world/chests/TreasureBox.h"

namespace vask {

void RandomArenaCoinManager::OnEnable() {
    constexpr float kJackpotScale = 20;

    if (!treasureObject) return;
    const CoinFind find = DrawCoinFind(isBigWin);
    treasureObject->ChangeAmount(find.amount);
    if (find.isRare) treasureObject->ChangeRareEffect(true);
    if (find.isJackpot) {
        // A body as large would wall the hero off from the chest; he walks onto the giant instead.
        treasureObject->object().scale = {kJackpotScale, kJackpotScale};
        if (Collider* body = treasureObject->object().Get<Collider>()) body->SetEnabled(false);
    }
    RandomObjSetManager::OnEnable();
}

}  // namespace vask
