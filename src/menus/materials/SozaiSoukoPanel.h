#pragma once

#include "engine/content/Template.h"
#include "menus/materials/MaterialList.h"
#include "menus/materials/SoukoContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The warehouse, which keeps what the hero cannot carry.
class SozaiSoukoPanel final : public Panel {
public:
    Template<SoukoContent> soukoContentPrefab;
    Ref<MaterialList> list;
    Ref<Label> maxAmountText;
    Ref<BairituButton> bairituButton;

    FIELDS(soukoContentPrefab, list, maxAmountText, bairituButton)

    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace vask
