#pragma once

#include <cstdint>
#include <vector>

#include "menus/status/FuriwakeBairitu.h"
#include "menus/status/FuriwakeStatusSet.h"
#include "menus/status/StatusResetPanel.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Spreads the free points over the seven stats. Nothing changes until the player confirms.
class HomeFuriwakePanel final : public Panel {
public:
    std::vector<Ref<FuriwakeStatusSet>> furiwakeStatusSetList;
    Ref<Label> enablefuriwakePointText;
    Ref<Label> pointDisc;  ///< Where points come from when none is left, and otherwise the cap.
    Ref<FuriwakeBairitu> furiwakeBairitu;
    Ref<StatusResetPanel> statusResetPanel;
    Ref<Image> heroImage;
    Ref<Image> itemImage;
    int64_t nokoriPoint = 0;  ///< The free points less the pending ones.

    FIELDS(furiwakeStatusSetList, enablefuriwakePointText, pointDisc, furiwakeBairitu, statusResetPanel, heroImage,
           itemImage)
    OPERATIONS(PanelInit, SelfClose, DecideButton, FuriwakeCansel)

    void PanelInit() override;
    void SelfClose() override;

    void NokoriPointUpdate();
    void DecideButton();
    /// Drops the pending additions.
    void FuriwakeCansel();

    static int64_t GetNokoriPoint();
    static int64_t GetLevelValue(int level, int awakeningLevel);
    /// The pending additions of all rows.
    int64_t GetUsingPoint() const;
};

}  // namespace vask
