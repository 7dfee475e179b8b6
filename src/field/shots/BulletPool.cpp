/*
 * Lends out hidden shots and takes them back, making one more when none is idle. `Setup` comes
 * first, for it supplies the template.
 */
#include "field/shots/BulletPool.h"

#include <algorithm>

#include "field/shots/Bullet.h"

namespace vask {

void BulletPool::Setup(const Template<Bullet>& original) {
    prefab_ = original;
    minKeep = std::max(0, minKeep);
    // `maxKeep` gives way to `minKeep`: 30 and 10 become 30 and 30.
    maxKeep = std::max(maxKeep, minKeep);
    if (!prefab_) LogError("{}: the template is null", object().name);
    Prewarm(minKeep);
}

void BulletPool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        if (const Ref<Bullet> made = CreateNew()) pool.push_back(made);
    }
}

Ref<Bullet> BulletPool::CreateNew() {
    Ref<Bullet> made = prefab_ ? Instantiate(prefab_, object()) : nullptr;
    if (!made) return nullptr;
    made->SetPool(*this);
    made->object().Hide();
    return made;
}

Bullet* BulletPool::Get() {
    if (pool.empty()) Prewarm(1);
    // Still empty after the attempt to make one, so there is nothing to lend.
    if (pool.empty()) return nullptr;
    Bullet* bullet = pool.back().get();
    pool.pop_back();
    bullet->object().Show();
    return bullet;
}

void BulletPool::Release(Bullet& b) {
    // A hidden shot is idle already. Adding it twice would lend the same shot to two shooters.
    if (!b.object().isActive()) return;
    b.object().Hide();
    if (std::ssize(pool) < maxKeep) {
        pool.emplace_back(b);
    } else {
        Destroy(b.object());
    }
}

void BulletPool::ReleaseAllActive() {
    for (Bullet* bullet : object().GetAllBelow<Bullet>()) Release(*bullet);
}

}  // namespace vask
