#pragma once

#include "base/math/Vec2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"

namespace vask {

class HomeMagicButtonParent;
struct MagicData;

/// Casts or arms the magic of one slot. It is covered while it cools down and while the hero lacks the SP.
class HomeMagicButton final : public Component {
public:
    Ref<Image> magicImage;
    Ref<Image> fillImage;  ///< The cover.
    Ref<Frame> bg;         ///< Blinks while the magic is armed.

    FIELDS(magicImage, fillImage, bg)
    OPERATIONS(PressMagicButton)

    void ContentInit(int buttonNum);
    /// Makes it ready.
    void IntervalInit();
    bool IsSpEnable() const;
    bool isMagicEnable() const { return isMagicEnable_; }

    /// Lights it or puts it out. A button that is put out also gives up an arming that it had begun.
    void ChangeBG(bool isLit);

    void PressMagicButton();
    void SokuMagic();
    void CreateMagic(Vec2 createPos);

private:
    void OnUpdate() override;
    HomeMagicButtonParent& group() const;
    Routine SetMagic();

    const MagicData* magicData_ = nullptr;
    int myButtonNum_ = 0;
    bool isMagicEnable_ = true;
    float timer_ = 0;  ///< Seconds of the cooldown that have passed.
    Tween fadeTween_;
};

}  // namespace vask
