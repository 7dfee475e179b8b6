#include "hud/magic/HomeMagicButtonParent.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "field/hero/Hero.h"
#include "field/hero/MagicCircle.h"
#include "shell/Shell.h"

namespace vask {

void HomeMagicButtonParent::PanelInit() {
    MagicButtonListUpdate();
    object().Show();
}

void HomeMagicButtonParent::MagicButtonListUpdate() {
    // The armed slot may hold another magic now, or none.
    ChangechildButtons(kNone);
    for (int i = 0; i < std::ssize(magicButtons); ++i) magicButtons[i]->ContentInit(i);
}

void HomeMagicButtonParent::ChangechildButtons(int buttonNum) {
    readyMagicNumber = kNone;
    if (buttonNum == kNone && Hero::Instance) Hero::Instance->magicCircle->CricleEnd();
    for (int i = 0; i < std::ssize(magicButtons); ++i) magicButtons[i]->ChangeBG(i == buttonNum);
}

// The buttons have had this frame's touches by now, so one that disarmed the magic does not also cast it.
void HomeMagicButtonParent::OnUpdate() {
    if (IsFrozen() || readyMagicNumber == kNone) return;
    const std::optional<Vec2> touch = Input::Get().newPrimaryTouch();
    if (!touch) return;
    if (const Ref<Camera> camera = Camera::Main()) {
        magicButtons[readyMagicNumber]->CreateMagic(camera->ScreenToWorld(*touch));
    }
}

}  // namespace vask
