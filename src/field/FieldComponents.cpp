/*
 * Enters the field's component classes in the registry, each under a string equal to its class
 * name. The classes work together only later, through the objects that carry them, and this code
 * sets up no links between them. The one dependency stated here is that of the floating joystick
 * on Box. The type argument is checked by the compiler, while the string is not, so renaming a
 * class leaves the old string in place until it is edited by hand.
 */
#include "field/FieldComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/text/WorldLabel.h"
#include "field/FieldResources.h"
#include "field/drops/DropGold.h"
#include "field/drops/DropItem.h"
#include "field/drops/DropItemPool.h"
#include "field/drops/MyDropItem.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EnemyCreateEffect.h"
#include "field/effects/HitEffect.h"
#include "field/effects/UnderEffectCanvas.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyClearSwitchManager.h"
#include "field/enemy/EnemyCreater.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/CameraRig.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/Hokori.h"
#include "field/hero/HokoriPool.h"
#include "field/hero/MagicCircle.h"
#include "field/magic/Magic.h"
#include "field/pet/Pet.h"
#include "field/pet/PetAuraManager.h"
#include "field/pet/PetBuffBehavior.h"
#include "field/pet/PetGetEffect.h"
#include "field/pet/PetHealBehavior.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetMoveManager.h"
#include "field/pet/PetParent.h"
#include "field/pet/PetStatusManager.h"
#include "field/shots/Bullet.h"
#include "field/shots/TrapBullet.h"
#include "field/shots/TrapShooter.h"
#include "shell/Pool.h"

namespace vask {

void RegisterFieldComponents(ComponentRegistry& registry) {
    // FieldResources reads its parent object and templates from its FIELDS, and the static
    // functions for shots, coins and magic then work through its Instance.
    registry.Add<FieldResources>("FieldResources");
    registry.Add<DropGold>("DropGold");
    registry.Add<DropItem>("DropItem");
    // The pool makes its DropItem objects from a template and keeps them as its children, so the
    // two classes are used together.
    registry.Add<DropItemPool>("DropItemPool");
    registry.Add<MyDropItem>("MyDropItem");
    registry.Add<DamageTextObject>("DamageTextObject");
    registry.Add<EffectCanvas>("EffectCanvas");
    registry.Add<EnemyCreateEffect>("EnemyCreateEffect");
    registry.Add<HitEffect>("HitEffect");
    registry.Add<UnderEffectCanvas>("UnderEffectCanvas");
    registry.Add<Magic>("Magic");
    // BulletPool has no entry of its own, because FieldResources attaches those pools in code, by
    // type and not by name.
    registry.Add<Bullet>("Bullet");
    registry.Add<TrapBullet>("TrapBullet");
    registry.Add<TrapShooter>("TrapShooter");
    registry.Add<AccessoryLevelingManager>("AccessoryLevelingManager");
    registry.Add<AccessorySlotManager>("AccessorySlotManager");
    // The spelling "Creater" is that of the class, and whatever refers to the component by name
    // has to use the same letters.
    registry.Add<BossEnemyCreater>("BossEnemyCreater");
    registry.Add<Enemy>("Enemy");
    registry.Add<EnemyClearSwitchManager>("EnemyClearSwitchManager");
    registry.Add<EnemyCreater>("EnemyCreater");
    registry.Add<CameraRig>("CameraRig");
    // Box is registered by RegisterWidgetComponents and not here, so this entry leans on a name
    // from the UI side.
    registry.Add<FloatingJoystick>("FloatingJoystick").Needs("Box");
    registry.Add<Hero>("Hero");
    registry.Add<HeroMoveManager>("HeroMoveManager");
    registry.Add<Hokori>("Hokori");
    registry.Add<HokoriPool>("HokoriPool");
    registry.Add<MagicCircle>("MagicCircle");
    registry.Add<EnemyMoveManager>("EnemyMoveManager");
    registry.Add<EnemyStatusManager>("EnemyStatusManager");
    registry.Add<HeroEffectHub>("HeroEffectHub");
    registry.Add<HeroModifierHub>("HeroModifierHub");
    // This class and PetStatusManager are the TakeDamage targets that FindNearestChara hands out
    // for the hero and the pets.
    registry.Add<HeroStatusManager>("HeroStatusManager");
    registry.Add<Pet>("Pet");
    registry.Add<PetAuraManager>("PetAuraManager");
    registry.Add<PetBuffBehavior>("PetBuffBehavior");
    registry.Add<PetGetEffect>("PetGetEffect");
    registry.Add<PetHealBehavior>("PetHealBehavior");
    registry.Add<PetLifeStateStore>("PetLifeStateStore");
    registry.Add<PetMoveManager>("PetMoveManager");
    registry.Add<PetParent>("PetParent");
    registry.Add<PetStatusManager>("PetStatusManager");
}

}  // namespace vask
