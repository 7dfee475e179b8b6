#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The play records of the slot in play, one to a line.
class KirokuPanel : public Panel {
public:
    Ref<Label> kirokuTitle;
    Ref<Label> kirokuText;

    FIELDS(kirokuTitle, kirokuText)

    /// With the slot's number, as the player counts it.
    static std::string Title();

    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace vask
