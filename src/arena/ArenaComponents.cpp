#include "arena/ArenaComponents.h"

#include "arena/MonsterImageContent.h"
#include "arena/fighter/FightCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

void RegisterArenaComponents(ComponentRegistry& registry) {
    registry.Add<FightCamera>("FightCamera");
    registry.Add<MonsterImageContent>("MonsterImageContent");
}

}  // namespace vask
