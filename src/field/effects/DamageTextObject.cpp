/*
 * Plays the pop-up texts of a fight on one reusable label. Each Show function dresses the label,
 * which undoes what the last use left behind, and then builds a sequence that ends by hiding the
 * object. Normal, critical and overkill texts settle and fade through FadeAfter; the dodge text
 * goes straight to HideAfter and vanishes without a fade.
 */
#include "field/effects/DamageTextObject.h"

#include "base/text/NumberFormat.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Motions.h"

namespace vask {
namespace {

constexpr float kSettleTime = 0.07f;
constexpr float kReadingTime = 0.2f;
constexpr float kFadeTime = 0.5f;

// An amount of 500 with a count of 3 reads "500 x 3"; with a count of 1 or less it is just "500".
std::string DamageFigure(int64_t amount, int damageCount) {
    const std::string figure = FormatNumber(amount, "#,0");
    return damageCount > 1 ? figure + " x " + std::to_string(damageCount) : figure;
}

}  // namespace

void DamageTextObject::ShowNormal(int64_t amount, int damageCount) {
    SceneObject& label = Dress(DamageFigure(amount, damageCount), kWhite, 0);
    // The whole run takes 0.1 + 0.07 + 0.2 + 0.5 = 0.87 seconds.
    FadeAfter(Sequence().Then(ScaleTo(label, 1.5f, 0.1f)));
}

void DamageTextObject::ShowCritical(int64_t amount, int damageCount) {
    SceneObject& label = Dress("CRITICAL\n" + DamageFigure(amount, damageCount), kYellow, 40);
    FadeAfter(Sequence().Then(ScaleTo(label, 1.5f, 0.2f).Eased(Ease::OutBounce)).Wait(0.2f));
}

void DamageTextObject::ShowOverKill() {
    SceneObject& label = Dress("OVER KILL", kRed, 100);
    FadeAfter(Sequence().Then(ScaleTo(label, 1.8f, 0.15f).Eased(Ease::OutBounce)).Wait(0.5f));
}

void DamageTextObject::ShowDodge() {
    SceneObject& label = Dress(" DODGE!", kYellow, -25);
    HideAfter(Sequence()
                  .Then(ScaleTo(label, Vec2{1, 1.3f}, 0.1f).Eased(Ease::InOutQuart))
                  .Then(ScaleTo(label, 1, kSettleTime))
                  .Wait(kReadingTime));
}

SceneObject& DamageTextObject::Dress(std::string_view text, Color color, float rise) {
    proText->SetLiteralText(text);
    // Setting the colour also brings back the alpha that FadeAfter took down to 0.
    proText->color = color;
    SceneObject& label = proText->object();
    // The rise is set from zero and not added, so reuse does not make the label climb.
    label.localPosition = {0, rise / kPixelsPerUnit};
    label.scale = {1, 1};
    return label;
}

// The callers pass a temporary sequence that lives only until their statement ends, so it has to
// be played within this call.
void DamageTextObject::FadeAfter(Sequence& pop) {
    pop.Then(ScaleTo(proText->object(), 1, kSettleTime)).Wait(kReadingTime);
    HideAfter(pop.Then(FadeTo(*proText, 0, kFadeTime)));
}

void DamageTextObject::HideAfter(Sequence& sequence) {
    // The handle is kept so that OnDisable can stop the sequence if the object is hidden early.
    seq = sequence.Call([this] { object().Hide(); }).Play(this);
}

}  // namespace vask
