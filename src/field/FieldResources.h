#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class Bullet;
class BulletPool;
class DropGold;
class Magic;
class MyDropItem;
struct MagicData;

/// The field's half of the data hub: it makes the shots, drops and magic, for as long as a slot is in play.
class FieldResources : public Component {
public:
    /// The kind of shot that pets fire. The kinds before it are those of the five attributes.
    static constexpr int kPetBullet = 5;

    static inline Ref<FieldResources> Instance;

    Ref<SceneObject> objectParent;  ///< Holds the coins.
    Template<DropGold> dropGoldPrefab;
    Template<MyDropItem> myDropItemPrefab;
    std::vector<Template<Magic>> magicPrefabList;  ///< By magic number.
    std::vector<Template<Bullet>> bulletPrefabs;   ///< By kind of shot.

    FIELDS(objectParent, dropGoldPrefab, myDropItemPrefab, magicPrefabList, bulletPrefabs)

    /// A shown shot that awaits its `Init`. An unknown kind is logged and gives null.
    static Bullet* GetBullet(int bulletId);
    static void ReleaseAllBullets();

    static void CreateDropItem(int itemNum, Vec2 pos, int addAmount);
    static void CreateDropGold(int64_t amount, Vec2 pos);
    /// Puts one piece of a material down at the hero's feet.
    static Ref<MyDropItem> CreateMyDropItem(int itemNum);
    /// Clears away the coins and materials that lie about. Every change of scene does so by itself.
    static void ClearDrops();

    /// Starts the effect of a spell, which strikes in the course of its animation.
    static Ref<Magic> CreateMagic(const MagicData& md, Vec2 pos);

private:
    void OnCreate() override;
    void BuildPools();

    std::vector<Ref<BulletPool>> pools;
};

}  // namespace vask
