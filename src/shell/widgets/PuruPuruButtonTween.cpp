/*
 * Remembers the object's scale at start and punches it from there at each click.
 */
#include "shell/widgets/PuruPuruButtonTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "engine/ui/Button.h"

namespace vask {

void PuruPuruButtonTween::OnStart() {
    defaultScale_ = object().scale;
    object().Get<Button>()->onClick.Connect(this, &PuruPuruButtonTween::Bounce);
}

void PuruPuruButtonTween::Bounce() {
    // A click during a bounce would otherwise start from a stretched scale and could leave the
    // button at the wrong size.
    KillTweens(object());
    object().scale = defaultScale_;
    PunchScale(object(), {0.15f, 0.15f}, 0.1f).Play(this);
}

}  // namespace vask
