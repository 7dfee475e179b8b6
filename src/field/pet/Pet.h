#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace vask {

class Enemy;
class IPetBehavior;
class PetMoveManager;
class PetStatusManager;
class SpriteRenderer;
class WorldLabel;
struct BattleStatus;
struct EnemyCharacter;

/// A captured species that fights beside the hero: its look, its coming and going, and its choice of a target.
/// `PetParent::CreatePet` makes one. Its header button connects to the two signals and then calls `PetInit`.
class Pet : public Component {
public:
    /// How far in front of the hero it appears.
    static constexpr float addPos = 4;

    Ref<SceneObject> figure;  ///< Holds the picture, so that the flash of a hit cannot upset its growing and shrinking.
    Ref<SpriteRenderer> characterImage;
    Ref<SceneObject> damagePos;  ///< Where hits show, shots start and the search is measured from.
    Ref<SceneObject> nameCanvas;
    Ref<SceneObject> statusCanvas;
    Ref<SceneObject> attentionObject;
    Ref<SceneObject> happyAttentionObject;
    Ref<WorldLabel> nameText;
    Ref<SpriteRenderer> attributeImage;

    FIELDS(figure, characterImage, damagePos, nameCanvas, statusCanvas, attentionObject, happyAttentionObject, nameText,
           attributeImage)
    OPERATIONS(HideAttention, HideHappyAttention)

    const EnemyCharacter* enemyCharacter = nullptr;
    Ref<PetStatusManager> statusManger;
    Ref<PetMoveManager> moveManager;
    Ref<Enemy> targetEnemy;

    /// Its HP was set up or has changed.
    Signal<const BattleStatus&> hpChanged;
    /// It has fallen, or was found dead as it was set up.
    Signal<> died;

    /// Becomes that species, at the level that its saved experience gives, and is summoned unless it is dead.
    void PetInit(int petNum);
    /// Takes its stats and ranges afresh, as after a level-up.
    void StatusUpdate();

    void ReSummon();
    void CloseSummon();
    void CloseSummonNoneAnim();
    /// Fades away, and is destroyed.
    void Fall();

    void PetTouch();
    void ShowAttention();
    void HideAttention() { attentionObject->Hide(); }
    void HideHappyAttention() { happyAttentionObject->Hide(); }
    void ChangeEnableCanvas(bool isShown);
    void SetSummonPos();
    void StartSearch();
    void StopSearch() { isSearching_ = false; }

    /// Gives every role behaviour its turn, and tells whether one of them replaced the attack.
    bool RunBehaviors();

    int GetSaveNumber() const { return saveNumber_; }
    /// Every enemy asks in every frame. The parent of the pets stands at the origin, which makes it cheap.
    Vec2 position() const { return object().localPosition; }
    /// The centre of its wandering.
    Vec2 summonPos() const { return summonPos_; }
    /// It is appearing or vanishing, and does nothing else meanwhile.
    bool isSummoning() const { return isSummoning_; }
    /// The size of its picture in units, at rest.
    Vec2 bodySize() const { return bodySize_; }

private:
    template <class T>
    static T& SafeAddComponent(SceneObject& object) {
        T* existing = object.Get<T>();
        return existing ? *existing : object.Add<T>();
    }

    void OnUpdate() override;
    void OnDestroy() override { LeaveFight(); }

    /// Stops searching and ceases to count as summoned, so that enemies and shots overlook it.
    void LeaveFight();
    void AddRoleBehavior();
    void FitPartsToBody();
    void SearchEnemy();

    int saveNumber_ = -1;
    Vec2 summonPos_;
    Vec2 bodySize_;
    bool isSummoning_ = false;
    bool isSearching_ = false;
    float searchTimer_ = 0;
    std::vector<IPetBehavior*> behaviors_;  ///< Components of its own object.
    Tween summonTween_;
};

}  // namespace vask
