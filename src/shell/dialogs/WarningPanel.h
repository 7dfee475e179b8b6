#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vask {

/// A warning that must be read: its button, which saves and removes it, wakes only after a while.
class WarningPanel : public Component {
public:
    Ref<Button> button;

    FIELDS(button)
    OPERATIONS(PressButton)

    void PressButton();

private:
    void OnEnable() override;
};

}  // namespace vask
