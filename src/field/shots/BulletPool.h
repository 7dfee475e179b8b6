#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class Bullet;

/// The shots of one kind, made in advance and used again and again.
class BulletPool : public Component {
public:
    int minKeep = 30;   ///< Shots made in advance.
    int maxKeep = 300;  ///< Idle shots beyond this are destroyed.

    void Setup(const Template<Bullet>& original);
    void Prewarm(int count);

    /// A shown shot; null when there is no template.
    Bullet* Get();
    /// Harmless for a shot that is back already.
    void Release(Bullet& b);
    void ReleaseAllActive();

private:
    Ref<Bullet> CreateNew();

    Template<Bullet> prefab_;
    std::vector<Ref<Bullet>> pool;  ///< The idle shots. Those in flight are the shown children.
};

}  // namespace vask
