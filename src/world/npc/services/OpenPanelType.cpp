#include "world/npc/services/OpenPanelType.h"

#include "shell/Shell.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {

void ServiceScreens::Open(OpenPanelType type) {
    switch (type) {
        case OpenPanelType::map:
            return Hub().homeMapPanel->PanelInit();
        default:
            return requested.Emit(type);
    }
}

}  // namespace vask
