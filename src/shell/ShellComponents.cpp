#include "shell/ShellComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "shell/TabBar.h"
#include "shell/dialogs/CautionPanel.h"
#include "shell/dialogs/ErrorPanel.h"
#include "shell/dialogs/HatenaButton.h"
#include "shell/dialogs/HatenaPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/MapNameAnimation.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/WarningPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/toasts/GetContent.h"
#include "shell/toasts/GetContentShowPanel.h"
#include "shell/toasts/InfoContent.h"
#include "shell/toasts/InfoShowPanel.h"

namespace vask {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<InfoShowPanel>("InfoShowPanel");
    registry.Add<GetContentShowPanel>("GetContentShowPanel");
    registry.Add<InfoContent>("InfoContent");
    registry.Add<GetContent>("GetContent");
    registry.Add<WarningPanel>("WarningPanel");
    registry.Add<MapNameAnimation>("MapNameAnimation");
    registry.Add<LoadingPanel>("LoadingPanel");
    registry.Add<HatenaButton>("HatenaButton");
    registry.Add<HatenaPanel>("HatenaPanel");
    registry.Add<ErrorPanel>("ErrorPanel");
    registry.Add<CautionPanel>("CautionPanel");
    registry.Add<YesNoPanel>("YesNoPanel");
    registry.Add<TextWindowPanel>("TextWindowPanel");
    registry.Add<TabBar>("TabBar");
}

}  // namespace vask
