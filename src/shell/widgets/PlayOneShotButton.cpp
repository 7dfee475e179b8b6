/*
 * Hooks the click at creation, so the object needs its button by then. The number is read at each
 * click.
 */
#include "shell/widgets/PlayOneShotButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "shell/Shell.h"

namespace vask {

void PlayOneShotButton::OnCreate() {
    object().Get<Button>()->onClick.Connect(this, [this] { Play(static_cast<SystemSound>(soundNumber)); });
}

}  // namespace vask
