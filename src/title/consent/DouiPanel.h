#pragma once

#include "shell/panel/Panel.h"

namespace vask {

class KiyakuPanel;

/// Says what the game sends to its server and asks for consent, on the first run.
class DouiPanel : public Panel {
public:
    Ref<KiyakuPanel> kiyakuPanel;
    Ref<SceneObject> policyButton;

    FIELDS(kiyakuPanel, policyButton)
    DERIVED_OPERATIONS(Panel, OpenTerms, OpenPurapori)

    void PanelInit() override;
    void SelfClose() override;

    void OpenTerms();
    /// Opens the privacy policy.
    void OpenPurapori();
};

}  // namespace vask
