#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace vask {

/// Covers the screen while the game waits for something.
class LoadingPanel : public Component {
public:
    Ref<Label> loadingText;

    FIELDS(loadingText)

    void PanelInit();
    void SelfClose();
};

}  // namespace vask
