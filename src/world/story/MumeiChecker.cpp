#include "world/story/MumeiChecker.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"

namespace vask {

void MumeiChecker::OnCreate() {
    if (CurrentHero().storyRank >= enableRank) return;
    // Destruction waits for the end of the frame, and what the object carries must not start in the meantime.
    object().Hide();
    Destroy(object());
}

}  // namespace vask
