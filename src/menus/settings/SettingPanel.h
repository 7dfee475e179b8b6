#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The slot's volumes and options, the credits, and the ways to the take-over and the title. A change goes into the
/// slot at once and is saved when the screen closes.
class SettingPanel final : public Panel {
public:
    static inline Signal<bool> itemToggleChanged;  ///< Whether to show the item shortcut bar, from now on.

    Ref<SceneObject> creditPanel;
    Ref<SceneObject> otherGamePanel;
    Ref<SceneObject> otherGameButton;
    Ref<Slider> bgmSlider;
    Ref<Slider> seSlider;
    Ref<Toggle> sozaiToggle;
    Ref<Toggle> itemToggle;  ///< Keeps its place while the slot is in play: no saved setting holds it.
    Ref<Toggle> sozaiMessageToggle;
    Ref<Toggle> rankingToggle;
    Ref<Toggle> effectToggle;
    Ref<Button> storeButton;
    Ref<Button> hikitugiButton;
    Ref<Label> hikitugiLimitText;

    FIELDS(creditPanel, otherGamePanel, otherGameButton, bgmSlider, seSlider, sozaiToggle, itemToggle,
           sozaiMessageToggle, rankingToggle, effectToggle, storeButton, hikitugiButton, hikitugiLimitText)
    DERIVED_OPERATIONS(Panel, SetBGMVolume, SetSEVolume, ChangeAutoSozai, ChangeSozaiMessageToggle, ChangeRankingToggle,
                       ChangeEffectToggle, ChangeItemToggle, OpenCreditButton, CloseCreditButton, OpenOtherGamePanel,
                       CloseOtherGamePanel, OpenStore, LoadTitle)

    void PanelInit() override;
    void SelfClose() override;

    void SetBGMVolume();
    void SetSEVolume();
    void ChangeAutoSozai();
    void ChangeSozaiMessageToggle();
    void ChangeRankingToggle();
    void ChangeEffectToggle();
    void ChangeItemToggle();

    void OpenCreditButton();
    void CloseCreditButton();
    void OpenOtherGamePanel();
    void CloseOtherGamePanel();
    void OpenStore(const std::string& url);
    void LoadTitle();

private:
    void OnCreate() override;
    void ShowTakeOverEntry();
    void HideCredits();
};

}  // namespace vask
