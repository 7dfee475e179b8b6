/*
 * Moves the hero's body along the joystick in fixed steps, and brings the sprite, the weapon and
 * the animation in line in the late update. The late update also sets the walking speed that the
 * following fixed steps use. `stateNumber` ties the display together: it is the first frame of the
 * facing in the skin's sheet, and `ShowFrame` adds the step to it. `lastPosition` serves the count
 * of walked distance and has to follow each jump.
 */
#include "field/hero/HeroMoveManager.h"

#include <array>

#include "base/math/Saturate.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/tween/Motions.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/HokoriPool.h"
#include "field/hero/MagicCircle.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/HeroRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr std::string_view IMAGE_PASS_NAME = "Hero/";
constexpr int kFramesPerFacing = 3;
constexpr int kFacings = 4;
constexpr size_t kSheetFrames = size_t{kFacings} * kFramesPerFacing;
constexpr int kStandingFrame = 1;
// Steps within a facing: the standing frame comes between the two strides, so the walk passes
// through it twice in a cycle.
constexpr std::array kWalkCycle{kStandingFrame, 0, kStandingFrame, 2};
constexpr float kDeadZone = 0.2f;
constexpr float kWobbleDegrees = 5;
constexpr int kBareHands = 0;
constexpr int kMoveItem = 7;

/// How the weapon is held. The body's own sorting order lies between behind and in front.
struct Grip {
    float degrees;
    int sortingOrder;
};
constexpr int kBehind = 0, kInFront = 2;
// In the order down, left, right, up, like `bukiPosList`. Facing left or up, the weapon is drawn
// behind the body.
constexpr std::array<Grip, 4> kGripByFacing{{{-20, kInFront}, {0, kBehind}, {-90, kInFront}, {-70, kBehind}}};
constexpr Grip kLoweredGrip{-224, kBehind};

// The left half of the stick gives down or left and the right half up or right, split where x
// equals y. So (-0.5, -0.7) faces down and (-0.5, -0.3) left, while (0.5, 0.7) faces up and (0.5,
// 0.3) right. With x inside the dead zone y alone decides, and with both inside it the old facing
// stays.
int FacingOf(Vec2 stick, int before) {
    if (stick.x < -kDeadZone) return stick.y < stick.x ? HeroMoveManager::kDown : HeroMoveManager::kLeft;
    if (stick.x > kDeadZone) return stick.y > stick.x ? HeroMoveManager::kUp : HeroMoveManager::kRight;
    if (stick.y < -kDeadZone) return HeroMoveManager::kDown;
    return stick.y > kDeadZone ? HeroMoveManager::kUp : before;
}

}  // namespace

void HeroMoveManager::Init() {
    hokoriPool->InitializePool(*this);
    // Without this the first frame would count the way from the default position as walked.
    lastPosition = object().position();
    Face(kDown);
}

void HeroMoveManager::SetHeroImage() {
    SetHeroImage(std::to_string(CurrentSlot().currentSkinNum));
}

void HeroMoveManager::SetHeroImage(const std::string& name) {
    const std::string path = std::string(IMAGE_PASS_NAME) + name;
    // A save may name a skin that this version lacks, and an unseen hero could not be played.
    charaImageList = Sprite::LoadSheet(Sprite::Find(path) ? path : charaImage->sprite.path());
    // Pads a short sheet with empty sprites, so that a facing plus a step stays in range: the
    // highest is 9 + 2 = 11 of 12 frames.
    charaImageList.resize(kSheetFrames);
    ShowFrame(kStandingFrame);
}

void HeroMoveManager::SetBukiImage() {
    const SoubiData* weapon = CurrentWeapon();
    bukiImage->sprite = weapon && weapon->SaveNumber != kBareHands ? weapon->SoubiSprite() : Sprite();
}

Sprite HeroMoveManager::GetCurrentSkinImage() const {
    // Taken from the facing down, whichever way the hero looks at the moment.
    return charaImageList.empty() ? Sprite() : charaImageList[kDown + kStandingFrame];
}

void HeroMoveManager::JoyStickInit() {
    joystick->PointUp();
}

float HeroMoveManager::GetCurrentMov() const {
    return WalkingSpeed(Hero::Instance->heroStatusManager->bs.mov, CurrentSlot().addItemMoveSpeed);
}

bool HeroMoveManager::CanWalk() const {
    const Hero& hero = *Hero::Instance;
    return !IsFrozen() && hero.heroStatusManager->bs.hp() > 0 && !hero.magicCircle->object().isShown();
}

bool HeroMoveManager::IsWalking() const {
    // Measured on the length of the stick, not on each axis: (0.15, 0.15) has a length of about
    // 0.21, so the hero walks, yet `FacingOf` keeps the old facing.
    return CanWalk() && joystick->direction().Length() >= kDeadZone;
}

void HeroMoveManager::WarpTo(Vec2 position) {
    rb->Teleport(position);
    lastPosition = position;
}

void HeroMoveManager::OnFixedUpdate() {
    // The direction keeps its length, so a stick pushed to 0.5 walks at half of `moveSpeed`.
    if (IsWalking()) rb->MoveTo(rb->position() + joystick->direction() * (moveSpeed * FixedDeltaTime()));
}

void HeroMoveManager::OnLateUpdate() {
    moveSpeed = GetCurrentMov();
    // Runs before the check for a freeze, because a freeze ends the walk and the animation has to
    // go idle. The exchange stores the new state first, as `RestartAnimation` reads it.
    if (const bool isWalking = IsWalking(); std::exchange(wasWalking_, isWalking) != isWalking) RestartAnimation();
    if (IsFrozen()) return;

    CountDistance();
    if (const int facing = FacingOf(joystick->direction(), stateNumber); facing != stateNumber) {
        Face(facing);
        RestartAnimation();
    }
}

void HeroMoveManager::CountDistance() {
    const Vec2 position = object().position();
    // The exchange hands over the old position and stores the new one, so each stretch is counted
    // once.
    if (!CountWalkedDistance(CurrentSlot(), Distance(std::exchange(lastPosition, position), position))) return;
    const UseItemData* item = ResourcesMaster::Get().useItemTable.Find(kMoveItem);
    ShowMessage(LocalizationManager::GetCommon("アイテム効果切れ", item ? item->itemName() : ""));
}

void HeroMoveManager::Face(int facing) {
    stateNumber = facing;
    // The facings lie three frames apart, so 0, 3, 6 and 9 become the indices 0 to 3.
    const auto index = static_cast<size_t>(facing / kFramesPerFacing);
    ChangeBukiImage(kGripByFacing[index].degrees, kGripByFacing[index].sortingOrder, index);
}

// The late update calls `Face` only when the facing changes, so the lowered weapon stays until
// then.
void HeroMoveManager::SetState0() {
    stateNumber = kDown;
    ChangeBukiImage(kLoweredGrip.degrees, kLoweredGrip.sortingOrder, 0);
    ShowFrame(kStandingFrame);
}

void HeroMoveManager::ChangeBukiImage(float addRotate, int orderNum, size_t posListNum) {
    bukiImage->object().rotation = addRotate;
    bukiImage->object().localPosition = bukiPosList.at(posListNum);
    bukiImage->sortingOrder = orderNum;
}

void HeroMoveManager::RestartAnimation() {
    ShowFrame(kStandingFrame);
    anim->Play(wasWalking_ ? "CharacterAnim" : "Idle");
}

void HeroMoveManager::Changer() {
    ShowFrame(kWalkCycle[spriteNum]);
    spriteNum = (spriteNum + 1) % kWalkCycle.size();
    // Swings 5 degrees one way and back at the next step, so two steps cancel out. `Face` sets the
    // angle outright and leaves no remainder.
    bukiImage->object().rotation += rotateClockwise ? kWobbleDegrees : -kWobbleDegrees;
    rotateClockwise = !rotateClockwise;
}

void HeroMoveManager::ShowFrame(int step) {
    const int frame = stateNumber + step;
    // There is no sheet until a skin has been loaded, and the sprite is left as it is.
    if (!charaImageList.empty()) charaImage->sprite = charaImageList[static_cast<size_t>(frame)];
}

void HeroMoveManager::Revive() {
    Hero::Instance->isMuteki = true;
    // An earlier blink that ran on would end the new invincibility too soon. The new one takes as
    // many loops as intervals fit in: 2 s at 0.08 s makes 25.
    blink_.Kill();
    // A count rather than a fade, so that killing the sprite's tweens cannot leave the hero invincible for good.
    blink_ = Count(1, 0, blinkInterval, [this](double alpha) { charaImage->color.a = static_cast<float>(alpha); })
                 .Looped(ToInt32(invincibleDuration / blinkInterval), Loop::Yoyo)
                 .OnComplete([this] {
                     // After an odd number of loops back and forth the count ends at 0, so the
                     // sprite has to be made opaque again.
                     charaImage->color.a = 1;
                     Hero::Instance->isMuteki = false;
                 })
                 .Play(this);
}

}  // namespace vask
