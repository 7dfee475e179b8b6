/*
 * Ties the names that content uses to the gimmick classes, one Add call for each.
 */
#include "world/gimmicks/GimmickComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "field/enemy/EnemyCreater.h"
#include "world/gimmicks/DestroyObject.h"
#include "world/gimmicks/EnemyChecker.h"
#include "world/gimmicks/EnemyCreateChecker.h"
#include "world/gimmicks/EnemyDeathEvent.h"
#include "world/gimmicks/HeelZone.h"
#include "world/gimmicks/HitAndMonsterCreate.h"
#include "world/gimmicks/LevelUpdater.h"
#include "world/gimmicks/Map05_2EX_Gimic.h"
#include "world/gimmicks/Passage.h"
#include "world/gimmicks/PetAmountTradeChecker.h"
#include "world/gimmicks/PetWarp.h"
#include "world/gimmicks/SasageShiCheck.h"
#include "world/gimmicks/SlipDamage.h"
#include "world/gimmicks/SuperTenseiObject.h"
#include "world/gimmicks/TakePetChecker.h"
#include "world/gimmicks/WarpZone.h"

namespace vask {

// A new gimmick needs its include and a line here before content can name it. The string is what
// content refers to, and the compiler does not compare it with the class: renaming a class leaves
// content working, while changing a string breaks the content that uses it. ContactGimmick and
// Passage are absent because they have pure virtual methods and cannot be instantiated.
void RegisterGimmickComponents(ComponentRegistry& registry) {
    registry.Add<DestroyObject>("DestroyObject");
    registry.Add<EnemyChecker>("EnemyChecker");
    registry.Add<EnemyCreateChecker>("EnemyCreateChecker");
    // Both a base class and a gimmick of its own, which works because its CompleteEvent has an
    // empty body.
    registry.Add<EnemyDeathEvent>("EnemyDeathEvent");
    registry.Add<HeelZone>("HeelZone");
    registry.Add<HitAndMonsterCreate>("HitAndMonsterCreate");
    registry.Add<LevelUpdater>("LevelUpdater");
    registry.Add<Map05_2EX_Gimic>("Map05_2EX_Gimic");
    registry.Add<GardenUra_Jigen_Gimic>("GardenUra_Jigen_Gimic");
    registry.Add<Home_Jigen_Gimic>("Home_Jigen_Gimic");
    registry.Add<PetAmountTradeChecker>("PetAmountTradeChecker");
    registry.Add<WarpObject_2>("WarpObject_2");
    registry.Add<WarpObject_3>("WarpObject_3");
    registry.Add<SasageShiCheck>("SasageShiCheck");
    registry.Add<SlipDamage>("SlipDamage");
    registry.Add<SuperTenseiObject>("SuperTenseiObject");
    registry.Add<TakePetChecker>("TakePetChecker");
    registry.Add<WarpZone>("WarpZone");
}

}  // namespace vask
