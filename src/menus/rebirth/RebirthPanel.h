#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/hero/Rebirth.h"
#include "shell/panel/Panel.h"

namespace vask {

/// What the screens of rebirth and super rebirth share: the count, the condition and the one button.
class RebirthPanel : public Panel {
public:
    Ref<Button> tenseiButton;
    Ref<Label> tenseiCountText;
    Ref<Label> tenseiEnableLevelText;  ///< Why the button is off.
    Ref<Label> levelText;
    Ref<SceneObject> tenseiEffect;  ///< Shines while the hero is ready.
    Ref<SceneObject> details;       ///< What a rebirth gives and takes, while one is still to come.
    Ref<Label> closedText;          ///< Why none is, in its place.

    FIELDS(tenseiButton, tenseiCountText, tenseiEnableLevelText, levelText, tenseiEffect, details, closedText)
    OPERATIONS(PressTenseiButton, SelfClose)

    void PanelInit() override;
    void TenseiEnableCheck();
    void PressTenseiButton();
    void SelfClose() override;

private:
    virtual RebirthState StateAt(int level) const = 0;
    virtual std::string CountText() const = 0;
    virtual std::string LevelNeededText() const = 0;
    /// Why no rebirth of this kind is left, in a state that is neither ready nor waiting for a level.
    virtual std::string ClosedText(RebirthState state) const = 0;

    /// Counts the rebirth, and gives the message that tells of it.
    virtual std::string Record() = 0;

    std::string ConditionText(RebirthState state) const;
};

}  // namespace vask
