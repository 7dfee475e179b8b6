#pragma once

#include <vector>

#include "menus/crystal/BuffBuyContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Sells items for crystals, one at a press and only so many a day.
class BuffShopPanel : public Panel {
public:
    std::vector<Ref<BuffBuyContent>> buffContentList;
    Ref<Label> boughtLimitText;

    FIELDS(buffContentList, boughtLimitText)

    void PanelInit() override;
    void UpdateContents();
    void BoughtLimitCheck();
    void SelfClose() override;

private:
    void OnUpdate() override;

    int shownLimit_ = 0;
};

}  // namespace vask
