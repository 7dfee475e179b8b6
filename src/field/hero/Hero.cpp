/*
 * Holds the hero's life cycle together: set-up, death, the two ways back, and the attention mark.
 * It leaves movement and status to the sibling components that OnCreate looks up, so HeroInit has
 * to come after that. HeroDead keeps the gold it took in dicGoldAmount, and both HeroRevival and
 * DeathHome end in StandUp, which clears it.
 */
#include "field/hero/Hero.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Motions.h"
#include "field/enemy/Enemy.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/CameraRig.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/Pet.h"
#include "field/pet/PetAuraManager.h"
#include "model/hero/HeroRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/SlotInstance.h"

namespace vask {
namespace {

constexpr float kStandUpSeconds = 0.2f;
constexpr float kAttentionPopSeconds = 0.2f;
constexpr float kAttentionSeconds = 0.8f;

}  // namespace

void Hero::OnCreate() {
    if (!BecomeSlotInstance(Instance, *this)) return;
    heroMoveManager = object().Get<HeroMoveManager>();
    heroStatusManager = object().Get<HeroStatusManager>();
    accessorySlotManager = object().Get<AccessorySlotManager>();
    accessoryLevelingManager = object().Get<AccessoryLevelingManager>();
    petAuraManager = object().Get<PetAuraManager>();
}

void Hero::HeroInit() {
    // Hidden until now, since its components read the tables and the slot as soon as they run.
    object().Show();
    ShowFallen(false);
    isTotalExpReset = false;
    CalcHeroLevel();
    petAuraManager->RebuildAll();
    // Comes after the level and the auras, so that it fills up to whatever maximum they leave.
    FillHpAndSp();
    heroMoveManager->Init();
    heroMoveManager->SetHeroImage();
    heroMoveManager->SetBukiImage();
}

void Hero::WarpTo(Vec2 position) {
    heroMoveManager->WarpTo(position);
    if (CameraRig::Instance) CameraRig::Instance->JumpToTarget();
}

void Hero::FillHpAndSp() {
    heroStatusManager->HpInitAndMax();
    heroStatusManager->SpInitAndMax();
}

void Hero::HeroDead() {
    // Remembered so that a revival can give back exactly this sum: if 50 is taken here,
    // HeroRevival adds 50.
    dicGoldAmount = GoldLostByDeath(CurrentSlot().gold());
    CurrentSlot().DecGold(dicGoldAmount);
    ShowFallen(true);
    died.Emit();
    heroStatusManager->HitReset();
    Hub().noneControllPanel->Hide();
    SaveData::Save();
}

void Hero::HeroRevival() {
    // Has to precede StandUp, which sets the amount to 0.
    CurrentSlot().AddGold(dicGoldAmount);
    heroStatusManager->HitReset();
    StandUp();
}

// Unlike HeroRevival it returns no gold, so the loss becomes final.
void Hero::DeathHome() {
    StandUp();
}

void Hero::StandUp() {
    dicGoldAmount = 0;
    ShowFallen(false);
    FillHpAndSp();
    // The picture and the HP are back at once, but isDead stays as it was for another 0.2 seconds,
    // until the hero may move again.
    CallAfter(kStandUpSeconds, [this] {
        isDead = false;
        heroMoveManager->Revive();
    });
}

void Hero::ShowFallen(bool isFallen) {
    heroMoveManager->charaImage->object().SetActive(!isFallen);
    deadImage->sprite = isFallen ? heroMoveManager->GetCurrentSkinImage() : Sprite();
    deadImage->object().SetActive(isFallen);
}

void Hero::ShowAttention(float size) {
    // Stops an earlier mark first, whose closing Hide would otherwise cut the new one short. The
    // new one pops up for 0.2 seconds and stays for 0.8.
    attention_.Kill();
    attentionObject->scale = {};
    attentionObject->Show();
    attention_ = Sequence()
                     .Then(ScaleTo(*attentionObject, size, kAttentionPopSeconds).Eased(Ease::OutBack))
                     .Wait(kAttentionSeconds)
                     .Call([this] { attentionObject->Hide(); })
                     .Play(this);
}

// Makes every summoned pet that hunts this enemy let go of it; empty places in the list are passed
// over.
void Hero::DeletePetTargetEnemy(const Enemy& ene) {
    for (const Ref<Pet>& pet : summonPetList) {
        if (pet && pet->targetEnemy == &ene) pet->targetEnemy = {};
    }
}

}  // namespace vask
