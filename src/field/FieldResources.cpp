/*
 * Makes the shots, coins, put-down materials and spell effects of the field through static
 * functions that work on one shared Instance. Creation claims that instance, builds one bullet
 * pool for each usable template, and connects the clean-up to two events: leaving a map releases
 * the shots, and unloading a scene clears the drops. The static functions reach their templates
 * through Instance, so OnCreate has to have run first. Dropped materials are passed on to
 * DropItemPool, while coins and spells are instantiated anew each time.
 */
#include "field/FieldResources.h"

#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "field/HochiMode.h"
#include "field/drops/DropGold.h"
#include "field/drops/DropItemPool.h"
#include "field/drops/MyDropItem.h"
#include "field/drops/PickUp.h"
#include "field/magic/Magic.h"
#include "field/shots/BulletPool.h"
#include "model/table/MagicData.h"
#include "shell/Shell.h"
#include "shell/SlotInstance.h"

namespace vask {

void FieldResources::OnCreate() {
    // An object that does not become the instance stops here, so it builds no second set of pools
    // and connects no second set of handlers.
    if (!BecomeSlotInstance(Instance, *this)) return;
    BuildPools();
    CommonCanvas::leavingMap.Connect(this, [] { ReleaseAllBullets(); });
    Stage::Get().sceneUnloaded.Connect(this, [](const std::string&) { ClearDrops(); });
}

void FieldResources::BuildPools() {
    if (bulletPrefabs.empty()) {
        LogError("bulletPrefabs is empty.");
        return;
    }
    SceneObject& parent = object().AddChild("BulletPools");
    // Sized in advance so that a pool's index equals its bullet id. A null template leaves a null
    // entry, and the ids after it do not shift.
    pools.resize(bulletPrefabs.size());
    for (size_t i = 0; i < bulletPrefabs.size(); ++i) {
        const Template<Bullet>& prefab = bulletPrefabs[i];
        if (!prefab) {
            LogError("bulletPrefabs[{}] is null.", i);
            continue;
        }
        // Keeps what follows the last slash: "a/b/Shot" gives "Shot". Without a slash rfind gives
        // npos, which plus 1 wraps to 0, so the whole path is kept.
        const std::string name = prefab.path.substr(prefab.path.rfind('/') + 1);
        pools[i] = parent.AddChild(fmt::format("BulletPool_{}_{}", i, name)).Add<BulletPool>();
        pools[i]->Setup(prefab);
    }
}

Bullet* FieldResources::GetBullet(int bulletId) {
    if (!Instance || Instance->pools.empty()) {
        LogError("Bullet pools not built.");
        return nullptr;
    }
    // The range is tested before the entry is read, and the last test catches ids whose template
    // was null.
    if (bulletId < 0 || bulletId >= std::ssize(Instance->pools) || !Instance->pools[bulletId]) {
        LogError("Invalid bulletId: {}", bulletId);
        return nullptr;
    }
    return Instance->pools[bulletId]->Get();
}

void FieldResources::ReleaseAllBullets() {
    for (const Ref<BulletPool>& pool : Instance->pools) {
        if (pool) pool->ReleaseAllActive();
    }
}

void FieldResources::CreateDropItem(int itemNum, Vec2 pos, int addAmount) {
    DropItemPool::Instance->Rent(itemNum, pos, addAmount);
    if (!HochiMode::isHochi) Play(BattleSound::Drop);
}

void FieldResources::CreateDropGold(int64_t amount, Vec2 pos) {
    // Coins go under objectParent because ClearDrops empties exactly that object.
    if (const auto coin = Instantiate(Instance->dropGoldPrefab, *Instance->objectParent, pos)) coin->GoldInit(amount);
}

Ref<MyDropItem> FieldResources::CreateMyDropItem(int itemNum) {
    // This one goes under the scene and not under objectParent, so ClearDrops does not reach it.
    const auto item = Instantiate(Instance->myDropItemPrefab, Stage::Get().scene(), HeroPosition());
    if (item) item->ItemInit(itemNum);
    Play(BattleSound::Drop);
    return item;
}

void FieldResources::ClearDrops() {
    DestroyChildren(*Instance->objectParent);
    // Pooled materials are handed back for reuse, not destroyed. The pool may be gone already when
    // a scene is unloaded, hence the test.
    if (DropItemPool::Instance) DropItemPool::Instance->ReturnAll();
}

Ref<Magic> FieldResources::CreateMagic(const MagicData& md, Vec2 pos) {
    if (md.SaveNumber < 0 || md.SaveNumber >= std::ssize(Instance->magicPrefabList)) {
        LogError("Magic {} has no template", md.SaveNumber);
        return nullptr;
    }
    const auto magic = Instantiate(Instance->magicPrefabList[md.SaveNumber], Stage::Get().scene(), pos);
    if (magic) magic->ContentInit(md);
    return magic;
}

}  // namespace vask
