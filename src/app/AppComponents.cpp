/*
 * Passes one registry to the registration function of each game area in turn, then adds `StartUp`
 * itself, a component that belongs to this folder. The constructor of `Application` calls it, so
 * the names are known before `Application::Start` loads the services and the first scene.
 */
#include "app/AppComponents.h"

#include "app/StartUp.h"
#include "arena/ArenaComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "field/FieldComponents.h"
#include "hud/HudComponents.h"
#include "menus/MenusComponents.h"
#include "online/OnlineComponents.h"
#include "shell/ShellComponents.h"
#include "title/TitleComponents.h"
#include "world/WorldComponents.h"

namespace vask {

void RegisterAppComponents(ComponentRegistry& registry) {
    RegisterArenaComponents(registry);
    RegisterWorldComponents(registry);
    RegisterHudComponents(registry);
    RegisterFieldComponents(registry);
    RegisterMenusComponents(registry);
    RegisterTitleComponents(registry);
    RegisterOnlineComponents(registry);
    RegisterShellComponents(registry);
    registry.Add<StartUp>("StartUp");
}

}  // namespace vask
