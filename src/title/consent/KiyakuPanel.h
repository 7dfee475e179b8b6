#pragma once

#include "shell/panel/Panel.h"

namespace vask {

/// The terms of use in short, with the way to the whole of them in the browser.
class KiyakuPanel : public Panel {
public:
    Ref<SceneObject> pageButton;  ///< Hidden while the settings name no page.

    FIELDS(pageButton)
    DERIVED_OPERATIONS(Panel, OpenPage)

    void PanelInit() override;
    void SelfClose() override;
    void OpenPage();
};

}  // namespace vask
