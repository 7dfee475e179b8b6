#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "model/HugeExp.h"

namespace vask {

class AccessoryLevelingManager;
class AccessorySlotManager;
class Enemy;
class HeroMoveManager;
class HeroStatusManager;
class MagicCircle;
class Pet;
class PetAuraManager;
class SpriteRenderer;
struct HeroProgress;

/// The root of the player's character: its level, its death and revival, and the way to its other components. It
/// comes with the load scene and lasts as long as the slot is in play. The experience itself lives in the save.
class Hero final : public Component {
public:
    static inline Ref<Hero> Instance;

    static inline Signal<> expChanged;    ///< The level or the experience: the header shows `level` and `ExpRatio`.
    static inline Signal<> levelRebuilt;  ///< From the total or by a rebirth: the status screen refreshes.
    static inline Signal<> died;          ///< The death dialog opens and the magic buttons are disarmed.

    // Its neighbours on the same object, there from `OnCreate` on.
    Ref<HeroMoveManager> heroMoveManager;
    Ref<HeroStatusManager> heroStatusManager;
    Ref<AccessorySlotManager> accessorySlotManager;
    Ref<AccessoryLevelingManager> accessoryLevelingManager;
    Ref<PetAuraManager> petAuraManager;

    int mapStartNumber = 0;  ///< The entry point of the next map.
    Ref<SpriteRenderer> deadImage;
    Ref<SceneObject> attentionObject;
    Ref<MagicCircle> magicCircle;
    std::vector<Ref<Pet>> summonPetList;
    bool isDead = false;
    bool isMuteki = false;      ///< Invincible, after a revival.
    int64_t dicGoldAmount = 0;  ///< The gold that the last death took.
    int level = 1;

    FIELDS(deadImage, attentionObject, magicCircle)

    /// Sets the hero up from the slot, once the tables are loaded and the save is in its present format.
    void HeroInit();

    /// Moves the hero, and the camera with it, without walking.
    void WarpTo(Vec2 position);

    static bool IsNewExp();
    static float GetCurrentExpRate();
    void CalcHeroLevel();
    void AddHeroExpHuge(HugeExp add);
    void ResetExpForTensei();

    bool IsAtLevelCap() const;
    /// How full the experience bar is.
    float ExpRatio() const;
    /// What is missing to the next level; zero at the cap.
    HugeExp GetNextLevelExpHuge() const;
    std::string GetNextLevelExpText() const;

    /// The end of the death sequence.
    void HeroDead();
    /// On the spot, with the lost gold given back.
    void HeroRevival();
    /// After going home, without it.
    void DeathHome();

    void ShowAttention(float size);

    /// Every summoned pet that is after this enemy loses its target.
    void DeletePetTargetEnemy(const Enemy& ene);

private:
    void OnCreate() override;

    void RebuildLevelIfStale();
    void Adopt(const HeroProgress& progress);
    void StartOverAt(const HeroProgress& progress);
    void FillHpAndSp();
    void ShowFallen(bool isFallen);
    void StandUp();

    bool isTotalExpReset = false;  ///< The level has been rebuilt from the total since the slot was entered.
    Tween attention_;
};

}  // namespace vask
