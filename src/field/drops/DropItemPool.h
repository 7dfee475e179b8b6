#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class DropItem;

/// The material drops, made in advance. It grows as needed and keeps all that come back.
class DropItemPool : public Component {
public:
    static inline Ref<DropItemPool> Instance;

    Template<DropItem> prefab;
    int prewarmCount = 100;

    FIELDS(prefab, prewarmCount)

    /// Null only when the template is broken.
    DropItem* Rent(int itemNum, Vec2 worldPos, int addAmount);
    /// Harmless for a drop that is back already.
    void Return(DropItem& item);
    void ReturnAll();

private:
    void OnCreate() override;
    void AddIdleDrop();

    std::vector<Ref<DropItem>> _pool;
};

}  // namespace vask
