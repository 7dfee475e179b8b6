/*
 * Plays one puff as a single tween sequence: it is placed unseen, appears at a random angle,
 * swells, then shrinks and fades together, and is hidden after 0.05 + 0.3 + 0.6 = 0.95 seconds.
 */
#include "field/hero/Hokori.h"

#include "base/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

namespace vask {
namespace {

constexpr float kDelaySeconds = 0.05f;  ///< Lets the foot move on first.
constexpr float kSwellSeconds = 0.3f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kMaxSize = 1.2f;

}  // namespace

void Hokori::ContentInit(Vec2 pos) {
    object().SetPosition(pos);
    // The last run left scale and opacity at 0, so a reused puff would stay invisible without
    // these resets.
    object().scale = {1, 1};
    sr->SetEnabled(false);
    sr->color = kWhite;
    Sequence()
        .Wait(kDelaySeconds)
        .Call([this] {
            object().rotation = static_cast<float>(GameRandom::Get().Range(0, 90));
            sr->SetEnabled(true);
        })
        .Then(ScaleTo(object(), kMaxSize, kSwellSeconds).Eased(Ease::InOutQuart))
        .Then(ScaleTo(object(), 0, kFadeSeconds))
        .Join(FadeTo(*sr, 0, kFadeSeconds))
        .Call([this] { object().Hide(); })
        .Play(this);
}

}  // namespace vask
