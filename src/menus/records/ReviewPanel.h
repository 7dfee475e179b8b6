#pragma once

#include "shell/panel/Panel.h"

namespace vask {

/// Invites the player to review the game on its store page.
class ReviewPanel : public Panel {
public:
    Ref<SceneObject> okButton;  ///< Hidden while the settings name no page.

    FIELDS(okButton)
    DERIVED_OPERATIONS(Panel, OKButton)

    void PanelInit() override;
    void OKButton();
};

}  // namespace vask
