/*
 * Instantiates `counter` with the hub's object as the map starts, and begins the count only if
 * that yields a panel.
 */
#include "world/map/HosuLimitMaker.h"

#include "shell/Shell.h"
#include "world/map/LimitHosuPanel.h"

namespace vask {

void HosuLimitMaker::OnStart() {
    if (const Ref<LimitHosuPanel> panel = Instantiate(counter, Hub().object())) panel->PanelInit();
}

}  // namespace vask
