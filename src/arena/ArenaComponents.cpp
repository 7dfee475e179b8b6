#include "arena/ArenaComponents.h"

#include "arena/MonsterImageContent.h"
#include "arena/fighter/FightCamera.h"
#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterArenaComponents(ComponentRegistry& registry) {
    registry.Add<FightCamera>("FightCamera");
    registry.Add<MonsterImageContent>("MonsterImageContent");
}

}  // namespace vask
