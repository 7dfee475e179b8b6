/*
 * Binds each of the arena's component classes to the text name under which the registry finds it.
 * Fighter has no line here: it is abstract, so a concrete class such as ArenaEnemy is registered
 * instead. Some component headers, MonsterImageContent.h among them, merely forward-declare Image
 * and Label, and the engine includes here supply the full types.
 */
#include "arena/ArenaComponents.h"

#include "arena/MonsterImageContent.h"
#include "arena/fight/ArenaEnemy.h"
#include "arena/fight/ArenaEnemyAI.h"
#include "arena/fight/ArenaResult.h"
#include "arena/fight/ArenaSpawner.h"
#include "arena/fighter/FightCamera.h"
#include "arena/lobby/ArenaLobby.h"
#include "arena/petbattle/ArenaPetAI.h"
#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/ArenaPetStatusManager.h"
#include "arena/petbattle/ArenaPetUnit.h"
#include "arena/petbattle/PetBattleMatchPanel.h"
#include "arena/petbattle/PetBattleResultPanel.h"
#include "arena/petbattle/PetBattleTeamContent.h"
#include "arena/petbattle/WaitRoomManager.h"
#include "arena/shop/ArenaShop.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

void RegisterArenaComponents(ComponentRegistry& registry) {
    // The compiler does not compare the string with the class. Renaming a class leaves the old
    // name in force until the string is changed too, along with the content that uses it.
    registry.Add<ArenaResult>("ArenaResult");
    registry.Add<ArenaSpawner>("ArenaSpawner");
    registry.Add<ArenaEnemyAI>("ArenaEnemyAI");
    registry.Add<ArenaEnemy>("ArenaEnemy");
    registry.Add<ArenaLobby>("ArenaLobby");
    // This class has no include of its own; its header comes in through ArenaResult.h.
    registry.Add<ArenaTeamContent>("ArenaTeamContent");
    registry.Add<ArenaPetAI>("ArenaPetAI");
    registry.Add<ArenaPetSpawner>("ArenaPetSpawner");
    registry.Add<ArenaPetStatusManager>("ArenaPetStatusManager");
    registry.Add<ArenaPetUnit>("ArenaPetUnit");
    registry.Add<FightCamera>("FightCamera");
    registry.Add<MonsterImageContent>("MonsterImageContent");
    registry.Add<PetBattleMatchPanel>("PetBattleMatchPanel");
    registry.Add<PetBattleTeamContent>("PetBattleTeamContent");
    registry.Add<PetBattleResultPanel>("PetBattleResultPanel");
    registry.Add<WaitRoomManager>("WaitRoomManager");
    registry.Add<ArenaShop>("ArenaShop");
    registry.Add<ArenaShopContent>("ArenaShopContent");
}

}  // namespace vask
