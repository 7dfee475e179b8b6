#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "hud/magic/HomeMagicButton.h"

namespace vask {

/// The magic buttons, one to a slot of the preset. It casts the armed magic where the screen is next touched.
class HomeMagicButtonParent final : public Component {
public:
    static constexpr int kNone = -1;

    std::vector<Ref<HomeMagicButton>> magicButtons;
    int readyMagicNumber = kNone;  ///< The armed button.

    FIELDS(magicButtons)

    void PanelInit();
    /// Shows the preset's magic, all of it ready and none armed.
    void MagicButtonListUpdate();

    /// Disarms, and lights that button alone. `kNone` lights none and ends the casting circle.
    void ChangechildButtons(int buttonNum);

private:
    void OnUpdate() override;
};

}  // namespace vask
