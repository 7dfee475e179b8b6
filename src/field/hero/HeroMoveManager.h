#pragma once

#include <string>
#include <vector>

#include "base/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vask {

class Animator;
class Body;
class FloatingJoystick;
class HokoriPool;
class SpriteRenderer;

/// Walks the hero where the joystick points, and shows it: facing, steps, the weapon and the blink after a revival.
class HeroMoveManager final : public Component {
public:
    /// The values of `stateNumber`: each facing's first frame in a skin's sheet.
    static constexpr int kDown = 0, kLeft = 3, kRight = 6, kUp = 9;

    Ref<SceneObject> cameraPoint;
    Ref<Animator> anim;
    Ref<SpriteRenderer> charaImage;
    Ref<SpriteRenderer> bukiImage;  ///< The weapon.
    std::vector<Vec2> bukiPosList;  ///< Its place when facing down, left, right and up.
    Ref<HokoriPool> hokoriPool;
    Ref<FloatingJoystick> joystick;
    Ref<Body> rb;
    float invincibleDuration = 2;
    float blinkInterval = 0.08f;

    float moveSpeed = 0;
    int stateNumber = kDown;

    FIELDS(cameraPoint, anim, charaImage, bukiImage, bukiPosList, hokoriPool, joystick, rb, invincibleDuration,
           blinkInterval)
    OPERATIONS(Changer, SetState0)

    void Init();
    /// Puts on the slot's skin, or the sheet of that name.
    void SetHeroImage();
    void SetHeroImage(const std::string& name);
    void SetBukiImage();
    /// The hero's portrait.
    Sprite GetCurrentSkinImage() const;

    /// Lets go of the joystick.
    void JoyStickInit();
    float GetCurrentMov() const;
    float GetHeroMoveSpeed() const { return moveSpeed; }
    /// Whether the stick moves the hero just now.
    bool IsWalking() const;
    /// Jumps there; the way does not count as walked.
    void WarpTo(Vec2 position);

    /// Makes the hero invincible for a while, blinking.
    void Revive();

    /// Shows the next frame of the walk.
    void Changer();
    /// Faces down with the weapon lowered.
    void SetState0();

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    bool CanWalk() const;
    void CountDistance();
    void Face(int facing);
    void ChangeBukiImage(float addRotate, int orderNum, size_t posListNum);
    void RestartAnimation();
    void ShowFrame(int step);

    std::vector<Sprite> charaImageList;
    size_t spriteNum = 0;
    Vec2 lastPosition;
    bool rotateClockwise = true;
    bool wasWalking_ = false;
    Tween blink_;
};

}  // namespace vask
