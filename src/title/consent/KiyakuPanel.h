#pragma once

#include "shell/panel/Panel.h"

namespace vask {

/// The terms of use.
class KiyakuPanel : public Panel {
public:
    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace vask
