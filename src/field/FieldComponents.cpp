#include "field/FieldComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/text/WorldLabel.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyClearSwitchManager.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"

namespace vask {

void RegisterFieldComponents(ComponentRegistry& registry) {
    registry.Add<AccessoryLevelingManager>("AccessoryLevelingManager");
    registry.Add<AccessorySlotManager>("AccessorySlotManager");
    registry.Add<BossEnemyCreater>("BossEnemyCreater");
    registry.Add<Enemy>("Enemy");
    registry.Add<EnemyClearSwitchManager>("EnemyClearSwitchManager");
    registry.Add<EnemyCreater>("EnemyCreater");
    registry.Add<HeroEffectHub>("HeroEffectHub");
    registry.Add<HeroModifierHub>("HeroModifierHub");
    registry.Add<HeroStatusManager>("HeroStatusManager");
}

}  // namespace vask
