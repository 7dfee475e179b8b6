/*
 * Adds the online components to the registry, each under a string equal to its class name, by
 * which the registry knows it.
 */
#include "online/OnlineComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "online/AddCheckDay.h"
#include "online/BackendMaster.h"
#include "online/TimeStamper.h"

namespace vask {

void RegisterOnlineComponents(ComponentRegistry& registry) {
    registry.Add<AddCheckDay>("AddCheckDay");
    registry.Add<BackendMaster>("BackendMaster");
    registry.Add<TimeStamper>("TimeStamper");
}

}  // namespace vask
