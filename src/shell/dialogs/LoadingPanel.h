#pragma once

#include "engine/scene/Component.h"

namespace vask {

class Label;

/// Covers the screen while the game waits for something.
class LoadingPanel : public Component {
public:
    Ref<Label> loadingText;

    FIELDS(loadingText)

    void PanelInit();
    void SelfClose();
};

}  // namespace vask
