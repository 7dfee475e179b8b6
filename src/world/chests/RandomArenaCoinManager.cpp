#include "world/chests/RandomArenaCoinManager.h"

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
    if (find.isJackpot) treasureObject->object().scale = {kJackpotScale, kJackpotScale};
    RandomObjSetManager::OnEnable();
}

}  // namespace vask
