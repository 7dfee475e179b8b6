/*
 * Turns a blank monster into one of a given species. EnemyInit sets the picture first, because the
 * movement ranges, the layout and the arrival flash are all measured from that sprite. Status and
 * movement are then set up by their own components, and the label comes after them. For a boss
 * SetAsBoss must already have run, as its flag changes the layout, the flash and the label.
 */
#include "field/enemy/Enemy.h"

#include "engine/render/Screen.h"
#include "engine/render/Shadow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldLabel.h"
#include "field/effects/EffectCanvas.h"
#include "field/enemy/BossMusic.h"
#include "field/enemy/EnemyCreater.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/Rainbow.h"

namespace vask {
namespace {

constexpr float kHitHeight = 0.6f;         ///< Of the body's height.
constexpr Vec2 kShadowShare{0.7f, 0.22f};  ///< Of the body's width.
constexpr float kArrivalScale = 0.2f;
constexpr float kBossBarScale = 2;
constexpr float kNameDropShare = 0.8f;  ///< Of the body's height.
// Before a pet's name (1, in its template) and an ordinary monster's.
constexpr int kBossNamePrecedence = 3;
constexpr int kRareNamePrecedence = 2;

}  // namespace

void Enemy::OnCreate() {
    statusManger = object().Get<EnemyStatusManager>();
    moveManager = object().Get<EnemyMoveManager>();
}

void Enemy::SetAsBoss() {
    isBoss = true;
    object().Add<BossMusic>();
}

// The number indexes the table and the save list without a bounds check, so the caller has to
// verify the species first.
void Enemy::EnemyInit(EnemyCreater* parent, int enemyNum, int64_t enemyLevel, bool isRare) {
    parentCreater = parent;
    isRareEnemy = isRare;
    saveNumber = enemyNum;
    enemyCharacter = &ResourcesMaster::Get().enemyTable.All[static_cast<size_t>(enemyNum)];
    enemyImage->sprite = enemyCharacter->CharacterSprite();
    attributeImage->sprite = SpriteDB::GetAttributeSprite(enemyCharacter->Attribute);

    statusManger->EnemyStatusInit(enemyLevel);
    moveManager->MoveInit();
    FitToBody();
    ShowArrival();
    SetEnemyLevelText(enemyLevel);
    if (isRare) SetRainbow(*enemyNameText, true);
}

void Enemy::SetEnemyLevelText(int64_t level) {
    const int captures = CurrentSlot().enemySaveDataList[static_cast<size_t>(saveNumber)].getCount;
    // Only a count exactly at the limit earns the mastered label.
    const bool isMastered = captures == ResourcesMaster::MAX_PET_GOSEI;
    enemyNameText->SetText(StringTables::Get().Text("common", isMastered ? "masteredEnemyLabel" : "enemyLabel",
                                                    isBoss ? "★" : "", enemyCharacter->enemyName(), level));
    if (statusManger->bs.isIntCharacter) enemyNameText->color = magicEnemyNameColor;
}

void Enemy::ShowAttention() {
    attentionObject->Show();
}

void Enemy::HideAttention() {
    attentionObject->Hide();
}

void Enemy::DisableCanvas() {
    nameCanvas->Hide();
    statusCanvas->Hide();
}

Vec2 Enemy::BodySize() const {
    return enemyImage->sprite.size() / kPixelsPerUnit;
}

// Adds the body's height to the positions already there, so a second call would push the name and
// the marker up again. For a body 2 units high the name rises by 2, hits show 1.2 above the
// picture's position and the name may drop by 1.6.
void Enemy::FitToBody() {
    const Vec2 body = BodySize();
    nameCanvas->localPosition.y += body.y;
    // A name under the header may come down over the picture, not below it.
    enemyNameText->dropRoom = kNameDropShare * body.y;
    enemyNameText->precedence = isBoss ? kBossNamePrecedence : isRareEnemy ? kRareNamePrecedence : 0;
    attentionObject->localPosition.y += body.y;
    damagePos->SetPosition(enemyImage->object().position() + Vec2{0, kHitHeight * body.y});
    object().Get<Shadow>()->size = kShadowShare * body.x;
    if (isBoss) statusCanvas->scale = statusCanvas->scale * kBossBarScale;
}

// Runs after FitToBody, which places damagePos. A body 5 units wide gives a scale of 1, and so a
// flash 4 units wide.
void Enemy::ShowArrival() {
    const Vec2 size = BodySize() * kArrivalScale;
    if (isBoss) {
        EffectCanvas::Instance->ShowBossCreate(damagePos->position(), size);
    } else {
        EffectCanvas::Instance->ShowEnemyCreate(damagePos->position(), size);
    }
}

}  // namespace vask
