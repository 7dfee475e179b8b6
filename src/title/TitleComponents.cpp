#include "title/TitleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "title/load/LoadMaster.h"

namespace vask {

void RegisterTitleComponents(ComponentRegistry& registry) {
    registry.Add<LoadMaster>("LoadMaster");
}

}  // namespace vask
