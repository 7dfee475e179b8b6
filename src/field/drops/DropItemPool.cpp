/*
 * Lends out material drops and takes them back. Idle drops are hidden and listed in _pool; rented
 * ones are shown and absent from the list, yet all stay children of the pool's object, which is
 * how ReturnAll finds them.
 */
#include "field/drops/DropItemPool.h"

#include "field/drops/DropItem.h"

namespace vask {

void DropItemPool::OnCreate() {
    // A second pool removes itself and leaves the first in charge.
    if (Instance) return Destroy(object());
    Instance = *this;
    for (int i = 0; i < prewarmCount; ++i) AddIdleDrop();
}

void DropItemPool::AddIdleDrop() {
    const Ref<DropItem> made = Instantiate(prefab, object());
    if (!made) return;
    made->SetPool(*this);
    made->object().Hide();
    _pool.push_back(made);
}

DropItem* DropItemPool::Rent(int itemNum, Vec2 worldPos, int addAmount) {
    if (_pool.empty()) AddIdleDrop();
    // Still empty means that the template gave no object.
    if (_pool.empty()) return nullptr;
    DropItem* item = _pool.back().get();
    _pool.pop_back();
    item->object().SetPosition(worldPos);
    item->object().Show();
    item->OnRented(itemNum, addAmount);
    return item;
}

void DropItemPool::Return(DropItem& item) {
    // A hidden drop is in the list already. Listing it twice would let two renters share one
    // object.
    if (!item.object().isActive()) return;
    item.object().Hide();
    _pool.emplace_back(item);
}

void DropItemPool::ReturnAll() {
    for (DropItem* item : object().GetAllBelow<DropItem>()) Return(*item);
}

}  // namespace vask
