#include "field/FieldComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"

namespace vask {

void RegisterFieldComponents(ComponentRegistry& registry) {
    registry.Add<AccessoryLevelingManager>("AccessoryLevelingManager");
    registry.Add<AccessorySlotManager>("AccessorySlotManager");
    registry.Add<HeroEffectHub>("HeroEffectHub");
    registry.Add<HeroModifierHub>("HeroModifierHub");
    registry.Add<HeroStatusManager>("HeroStatusManager");
}

}  // namespace vask
