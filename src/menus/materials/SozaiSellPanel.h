#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Template.h"
#include "menus/materials/MaterialList.h"
#include "menus/materials/SozaiSellContent.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/BairituButton.h"

namespace vask {

/// The merchant's counter: the player chooses amounts of any materials, and sells them all at once.
class SozaiSellPanel final : public Panel {
public:
    Template<SozaiSellContent> sozaiSellContentPrefab;
    Ref<MaterialList> list;
    Ref<BairituButton> bairituButton;
    Ref<Label> totalValueText;
    Ref<SceneObject> overCapNote;
    Ref<Button> sellButton;

    FIELDS(sozaiSellContentPrefab, list, bairituButton, totalValueText, overCapNote, sellButton)
    OPERATIONS(SellButton, Reset, SelfClose)

    void PanelInit() override;
    void SelfClose() override;
    void SellButton();
    void Reset() { PanelUpdate(); }

    /// Adds up the rows' choices.
    void CheckSellEnableButtons();

    /// The gold that selling now would leave the hero with, were there no cap.
    int64_t CalcNowMaxGold() const;

private:
    void PanelUpdate();
    int64_t TotalValue() const;

    std::vector<Ref<SozaiSellContent>> contentList;
};

}  // namespace vask
