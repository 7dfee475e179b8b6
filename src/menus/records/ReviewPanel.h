#pragma once

#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Invites the player to review the game on its store page, or only thanks them where the settings name none.
class ReviewPanel : public Panel {
public:
    Ref<SceneObject> okButton;  ///< Hidden while the settings name no page.
    Ref<Label> reviewText;

    FIELDS(okButton, reviewText)
    DERIVED_OPERATIONS(Panel, OKButton)

    void PanelInit() override;
    void OKButton();
};

}  // namespace vask
