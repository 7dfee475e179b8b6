#pragma once

#include "shell/panel/Panel.h"

namespace vask {

class Label;

/// Tells the player, once, that no save could be read and a new game begins, and where the damaged files are kept.
class LostSavePanel : public Panel {
public:
    Ref<Label> filesText;

    FIELDS(filesText)

    /// Opens only when there is something to tell.
    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace vask
