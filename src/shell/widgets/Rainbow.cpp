/*
 * Colours labels with a hue taken from one shared counter, which keeps them in step. While
 * enabled, the component repaints the label in its update; SetRainbow switches it on or off and
 * adds it only when it is first wanted.
 */
#include "shell/widgets/Rainbow.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Label.h"
#include "model/combat/CalcMaster.h"

namespace vask {
namespace {

constexpr float kSaturation = 0.8f;

void Switch(auto& label, bool isOn, Color plain) {
    SceneObject& object = label.object();
    if (Rainbow* rainbow = object.Get<Rainbow>()) {
        rainbow->SetEnabled(isOn);
    } else if (isOn) {
        object.Add<Rainbow>();
    }
    // Written here as well, because a component that has just been disabled no longer paints and
    // would leave its last hue.
    label.color = isOn ? Rainbow::Current() : plain;
}

}  // namespace

Color Rainbow::Current() {
    return Color::FromHsv(CalcMaster::floatCount(), kSaturation, 1);
}

void Rainbow::OnEnable() {
    // Either lookup may find nothing; Paint tests both.
    label_ = object().Get<Label>();
    worldLabel_ = object().Get<WorldLabel>();
    Paint();
}

void Rainbow::Paint() {
    if (label_) label_->color = Current();
    if (worldLabel_) worldLabel_->color = Current();
}

void SetRainbow(Label& label, bool isOn, Color plain) {
    Switch(label, isOn, plain);
}

void SetRainbow(WorldLabel& label, bool isOn, Color plain) {
    Switch(label, isOn, plain);
}

}  // namespace vask
