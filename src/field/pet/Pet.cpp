/*
 * Brings a pet onto the field, runs it each frame and takes it off again. `PetInit` fills in the
 * look, links the two managers and adds the role's behaviour before it sets up the stats and
 * summons. Each active frame then looks for a target if one is due, and steps movement before
 * status. Recall, fall and destruction all pass through `LeaveFight`, which drops the target and
 * takes the pet off the hero's list.
 */
#include "field/pet/Pet.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Motions.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/UnderEffectCanvas.h"
#include "field/enemy/Enemy.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetBuffBehavior.h"
#include "field/pet/PetHealBehavior.h"
#include "field/pet/PetMoveManager.h"
#include "field/pet/PetStatusManager.h"
#include "model/ResourcesMaster.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

constexpr int kBuffRole = 1;
constexpr int kHealRole = 2;
constexpr float kSearchInterval = 0.03f;
constexpr float kCircleLead = 0.1f;     ///< Seconds for which the summon circle shows before the pet changes.
constexpr float kNameDropShare = 0.8f;  ///< Of the body's height: how far a name under the header may come down.

Vec2 HeroFacing() {
    switch (Hero::Instance->heroMoveManager->stateNumber) {
        case HeroMoveManager::kDown:
            return {0, -1};
        case HeroMoveManager::kLeft:
            return {-1, 0};
        case HeroMoveManager::kRight:
            return {1, 0};
        default:
            return {0, 1};
    }
}

}  // namespace

void Pet::PetInit(int petNum) {
    enemyCharacter = ResourcesMaster::Get().enemyTable.Find(petNum);
    // `enemyCharacter` stays null for an unknown species, which also makes `OnUpdate` return at
    // its first test.
    if (!enemyCharacter) {
        LogError("Pet: there is no species {}", petNum);
        object().Hide();
        return;
    }
    saveNumber_ = petNum;
    nameText->SetText(enemyCharacter->enemyName());
    characterImage->sprite = enemyCharacter->CharacterSprite();
    attributeImage->sprite = SpriteDB::GetAttributeSprite(enemyCharacter->Attribute);
    FitPartsToBody();

    statusManger = object().Get<PetStatusManager>();
    moveManager = object().Get<PetMoveManager>();
    statusManger->pet = moveManager->pet = this;
    AddRoleBehavior();

    StatusUpdate();
    // A dead pet is hidden without being summoned, so it never enters the hero's list here.
    if (statusManger->IsDead()) {
        object().Hide();
    } else {
        ReSummon();
    }
}

void Pet::FitPartsToBody() {
    bodySize_ = characterImage->sprite.size() / kPixelsPerUnit;
    // These heights are added to the positions already laid out, so a second call on the same
    // object would raise the parts again. A body 2 units high lifts the name by 2.3.
    nameCanvas->localPosition.y += bodySize_.y + 0.3f;
    nameText->dropRoom = kNameDropShare * bodySize_.y;
    attentionObject->localPosition.y += bodySize_.y;
    happyAttentionObject->localPosition.y += bodySize_.y;
    damagePos->localPosition = {0, 0.6f * bodySize_.y};
}

void Pet::AddRoleBehavior() {
    if (enemyCharacter->PetRole == kHealRole) SafeAddComponent<PetHealBehavior>(object());
    if (enemyCharacter->PetRole == kBuffRole) SafeAddComponent<PetBuffBehavior>(object());
    // Collected after the role's component is added, so that the list includes it.
    behaviors_ = object().GetAllBelow<IPetBehavior>();
}

bool Pet::RunBehaviors() {
    bool isAttackReplaced = false;
    // `|=` does not stop at the first true, so each behaviour gets its turn even when an earlier
    // one has replaced the attack.
    for (IPetBehavior* behavior : behaviors_) isAttackReplaced |= behavior->OnActionTick(*this, *statusManger);
    return isAttackReplaced;
}

void Pet::StatusUpdate() {
    statusManger->PetStatusInit();
    moveManager->MoveInit();
}

void Pet::ReSummon() {
    // One that was found dead may have been revived since.
    if (statusManger->IsDead()) StatusUpdate();
    // Still dead after the fresh setup, so it returns before anything on the field is touched.
    if (statusManger->IsDead()) return;

    // Clears what an earlier summon left: a running tween would fight the new one over the scale,
    // and the pet would stand in the hero's list twice.
    LeaveFight();
    isSummoning_ = true;
    SetSummonPos();
    moveManager->ReSummon();
    // Shrunk to nothing before the object is shown, or the pet would flash at full size ahead of
    // its circle.
    figure->scale = {0, 0};
    UnderEffectCanvas::Instance->ShowPetCreateEffect(summonPos_);
    object().Show();
    // The pet overshoots to 1.2 by 1.4 and settles at 1, ready after 0.1 + 0.2 + 0.05 = 0.35
    // seconds. Until the last step `isSummoning_` keeps `OnUpdate` idle.
    summonTween_ = Sequence()
                       .Wait(kCircleLead)
                       .Then(ScaleTo(*figure, {1.2f, 1.4f}, 0.2f))
                       .Then(ScaleTo(*figure, 1, 0.05f))
                       .Call([this] {
                           ChangeEnableCanvas(true);
                           isSummoning_ = false;
                       })
                       .Play(this);
    // The pet counts as summoned at once, while it is still growing; its own search waits for the
    // tween to end.
    Hero::Instance->summonPetList.emplace_back(this);
    StartSearch();
}

void Pet::CloseSummon() {
    LeaveFight();
    // Set after `LeaveFight`, this keeps the pet from moving or acting while it shrinks.
    isSummoning_ = true;
    UnderEffectCanvas::Instance->ShowPetCreateEffect(position());
    summonTween_ =
        Sequence().Wait(kCircleLead).Then(ScaleTo(*figure, 0, 0.2f)).Call([this] { CloseSummonNoneAnim(); }).Play(this);
}

void Pet::CloseSummonNoneAnim() {
    LeaveFight();
    object().Hide();
    isSummoning_ = false;
}

void Pet::Fall() {
    // Leaving first means the hero's list no longer holds the pet while the death effect has its
    // object.
    LeaveFight();
    EffectCanvas::ShowHitEffect(position());
    EffectCanvas::Instance->EnemyDeathEffect(*characterImage, object());
}

void Pet::LeaveFight() {
    summonTween_.Kill();
    StopSearch();
    targetEnemy = nullptr;
    ChangeEnableCanvas(false);
    // This also runs on destruction, when the hero may already be gone. Erasing a pet that is not
    // listed does nothing, so repeated calls are harmless.
    if (Hero::Instance) std::erase(Hero::Instance->summonPetList, this);
}

void Pet::PetTouch() {
    if (!object().isShown()) return;
    Play(BattleSound::PetTouch);
    happyAttentionObject->Show();
}

void Pet::ShowAttention() {
    attentionObject->Show();
}

void Pet::ChangeEnableCanvas(bool isShown) {
    nameCanvas->SetActive(isShown);
    statusCanvas->SetActive(isShown);
}

void Pet::SetSummonPos() {
    // With the hero at (10, 5) facing left, the pet appears at (6, 5).
    summonPos_ = Hero::Instance->object().position() + HeroFacing() * addPos;
}

void Pet::StartSearch() {
    isSearching_ = true;
    searchTimer_ = 0;
}

void Pet::OnUpdate() {
    if (!enemyCharacter || !Hero::Instance || IsFrozen() || isSummoning_ || statusManger->IsDead()) return;

    searchTimer_ += DeltaTime();
    // The timer starts again whether or not a search follows, so the conditions below are tried at
    // most once in 0.03 seconds.
    if (isSearching_ && searchTimer_ >= kSearchInterval) {
        searchTimer_ = 0;
        if (!targetEnemy && !moveManager->isHanaresugi()) SearchEnemy();
    }
    moveManager->Step();
    statusManger->Step();
}

void Pet::SearchEnemy() {
    const Vec2 from = damagePos->position();
    Enemy* nearest = Hero::Instance->heroStatusManager->GetNearestEnemy(from);
    // Only the nearest enemy is measured against the range, and one at exactly `searchHani` is not
    // taken. Without a match the target stays null and the next search tries again.
    if (nearest && Distance(from, nearest->object().position()) < moveManager->ranges().searchHani)
        targetEnemy = nearest;
}

}  // namespace vask
