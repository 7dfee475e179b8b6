/*
 * Shows the pop-up with its sound and destroys it after 1.5 + 0.1 = 1.6 seconds.
 */
#include "field/pet/PetGetEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "model/ResourcesMaster.h"
#include "shell/Shell.h"

namespace vask {

void PetGetEffect::ContentInit(int num) {
    // An unknown number leaves the picture as it was, and the pop-up still runs its course.
    if (const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(num)) {
        charaImage->sprite = species->PetIconSprite();
    }
    object().Show();
    Play(LongSound::Capture);
    Sequence().Wait(1.5f).Then(ScaleTo(object(), 0, 0.1f)).Call([this] { Destroy(object()); }).Play(this);
}

}  // namespace vask
