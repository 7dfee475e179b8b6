#pragma once

#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// A box with one short notice.
class CautionPanel : public Panel {
public:
    Ref<Label> cautionText;

    FIELDS(cautionText)

    /// A notice that is still open is replaced.
    void PanelInit(std::string_view str);

private:
    using Panel::PanelInit;
};

}  // namespace vask
