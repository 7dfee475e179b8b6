/*
 * Drives one magic button through ready, armed, cast and cooling down. A press either casts at
 * once at the hero's position or arms the button, and the parent then calls CreateMagic with the
 * touched point. The parent's readyMagicNumber is the shared record of what is armed, while the
 * cooldown is kept here. CreateMagic ends by disarming the whole group, whichever way the cast
 * began.
 */
#include "hud/magic/HomeMagicButton.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "field/FieldResources.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/MagicCircle.h"
#include "hud/magic/HomeMagicButtonParent.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kBlinkSeconds = 0.1f;

HeroStatusManager& Caster() {
    return *Hero::Instance->heroStatusManager;
}

}  // namespace

void HomeMagicButton::ContentInit(int buttonNum) {
    myButtonNum_ = buttonNum;
    magicData_ = ResourcesMaster::Get().magicTable.Find(CurrentHero().GetCurrentMagicNum(buttonNum));
    object().SetActive(magicData_ != nullptr);
    if (!magicData_) return;

    magicImage->SetSprite(magicData_->MagicSprite());
    IntervalInit();
    ChangeBG(false);
}

void HomeMagicButton::IntervalInit() {
    timer_ = 0;
    fillImage->fillAmount = 0;
    isMagicEnable_ = true;
}

bool HomeMagicButton::IsSpEnable() const {
    return magicData_ && Hero::Instance && Caster().bs.sp() >= magicData_->UseSp;
}

void HomeMagicButton::ChangeBG(bool isLit) {
    fadeTween_.Kill();
    bg->SetEnabled(isLit);
    // A killed fade can leave the colour half transparent, so each change starts again from full
    // white.
    bg->color = kWhite;
    if (isLit) {
        fadeTween_ = FadeTo(*bg, 0, kBlinkSeconds).Endless(Loop::Yoyo).Play(this);
    } else {
        StopRoutines();
    }
}

void HomeMagicButton::PressMagicButton() {
    if (!isMagicEnable_ || Hero::Instance->isDead) return;
    if (magicData_->Soku == 1) return SokuMagic();

    // An armed button pressed again disarms. The circle is started only when nothing was armed;
    // moving from one button to another keeps the circle that is already there.
    const int armed = group().readyMagicNumber;
    if (armed == myButtonNum_) return group().ChangechildButtons(HomeMagicButtonParent::kNone);
    if (armed == HomeMagicButtonParent::kNone) Hero::Instance->magicCircle->CricleInit();
    group().ChangechildButtons(myButtonNum_);
    StartRoutine(SetMagic());
}

void HomeMagicButton::SokuMagic() {
    CreateMagic(Hero::Instance->object().position());
}

void HomeMagicButton::CreateMagic(Vec2 createPos) {
    Caster().AddSp(-magicData_->UseSp);
    ++CurrentSlot().kiroku.totalMagicAtkCount;
    FieldResources::CreateMagic(*magicData_, createPos);
    isMagicEnable_ = false;
    group().ChangechildButtons(HomeMagicButtonParent::kNone);
}

void HomeMagicButton::OnUpdate() {
    if (IsFrozen()) return;
    // Without enough SP the timer stands still. A button that was ready has its timer at 0, so it
    // waits a full interval once the SP is back.
    if (!IsSpEnable()) {
        fillImage->fillAmount = 1;
        isMagicEnable_ = false;
        return;
    }
    if (isMagicEnable_) return;

    timer_ += DeltaTime();
    const float interval = Caster().magicInterval;
    // Returning here also keeps an interval of 0 out of the division below. With an interval of 4
    // and 1 second passed, the cover is 0.75 full.
    if (timer_ >= interval) return IntervalInit();
    fillImage->fillAmount = 1 - timer_ / interval;
}

HomeMagicButtonParent& HomeMagicButton::group() const {
    return *object().GetInParents<HomeMagicButtonParent>();
}

// A frame later, so that the touch which arms the magic does not cast it.
Routine HomeMagicButton::SetMagic() {
    co_await NextFrame();
    group().readyMagicNumber = myButtonNum_;
}

}  // namespace vask
