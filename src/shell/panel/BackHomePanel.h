#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// The quit dialog. The back key makes it, and closing destroys it.
class BackHomePanel : public Component {
public:
    OPERATIONS(AppClose, SelfClose)

    void PanelInit();
    void AppClose();
    void SelfClose();

    /// Saves, except on the title, where no slot is in play.
    static void SaveBeforeQuitting();

private:
    Routine QuitNextFrame();

    bool hasSetFlag_ = false;
};

}  // namespace vask
