#pragma once

#include <cstdint>

#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

class EnemyCreater;
class EnemyMoveManager;
class EnemyStatusManager;
class SpriteRenderer;
class WorldLabel;
struct EnemyCharacter;

/// A monster of the field. One template serves every species: this gives it its picture, its name and its level,
/// and ties together the components that make it move and fight.
class Enemy final : public Component {
public:
    Ref<SpriteRenderer> enemyImage;
    Ref<SceneObject> damagePos;  ///< Where hits show and shots start.
    Ref<SceneObject> nameCanvas;
    Ref<SceneObject> statusCanvas;
    Ref<SceneObject> attentionObject;
    Ref<WorldLabel> enemyNameText;
    Ref<SpriteRenderer> attributeImage;
    Color magicEnemyNameColor;  ///< Warns of an enemy whose attack is magic.

    FIELDS(enemyImage, damagePos, nameCanvas, statusCanvas, attentionObject, enemyNameText, attributeImage,
           magicEnemyNameColor)
    OPERATIONS(HideAttention)

    Ref<EnemyStatusManager> statusManger;
    Ref<EnemyMoveManager> moveManager;
    int saveNumber = 0;  ///< The species.
    const EnemyCharacter* enemyCharacter = nullptr;
    Ref<EnemyCreater> parentCreater;
    bool isBoss = false;
    bool isRareEnemy = false;

    /// Comes before `EnemyInit`.
    void SetAsBoss();
    void EnemyInit(EnemyCreater* parent, int enemyNum, int64_t enemyLevel, bool isRare);

    void SetEnemyLevelText(int64_t level);
    /// The marker's animation hides it again.
    void ShowAttention();
    void HideAttention();
    void DisableCanvas();

    /// The size of its picture at rest, in units.
    Vec2 BodySize() const;

private:
    void OnCreate() override;

    void FitToBody();
    void ShowArrival();
};

}  // namespace vask
