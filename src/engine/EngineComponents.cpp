/*
 * Enters the engine's component types in the registry, each under a fixed name, and leaves the
 * widgets to a function of their own.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/map/ground/Ground.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBounds.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Shadow.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/DebugObject.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/WidgetComponents.h"

namespace vask {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // The names are strings apart from the C++ types. A class can be renamed without touching
    // content as long as its string stays, while a changed string no longer matches content that
    // uses the old one.
    registry.Add<Camera>("Camera");
    registry.Add<CameraBounds>("CameraBounds");
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<Shadow>("Shadow");
    registry.Add<SortGroup>("SortGroup");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<WorldBar>("WorldBar");
    registry.Add<WorldLabel>("WorldLabel");
    registry.Add<Ground>("Ground");
    registry.Add<DebugObject>("DebugObject");
    registry.Add<Animator>("Animator");
    registry.Add<Body>("Body");
    registry.Add<Collider>("Collider");
    // Fills the same registry, so widget names share one set with those above.
    RegisterWidgetComponents(registry);
}

}  // namespace vask
