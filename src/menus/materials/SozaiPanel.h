#pragma once

#include <vector>

#include "base/Global.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "menus/materials/MaterialList.h"
#include "shell/TabBar.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/SozaiContent.h"

namespace vask {

/// Every material that the hero has ever had, with a tab for each category.
class SozaiPanel final : public Panel {
public:
    Template<SozaiContent> sozaiContentPrefab;
    Ref<MaterialList> list;
    Ref<TabBar> tabs;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<Image>> groupImageList;

    FIELDS(sozaiContentPrefab, list, tabs, tabButtons, groupImageList)
    OPERATIONS(SwitchCategory, PressTabSound, SelfClose)

    void PanelInit() override;
    void SelfClose() override;
    void SwitchCategory(int category);
    void PressTabSound();

    /// Brings the rows' amounts and locks up to date.
    void PanelUpdate();

private:
    void BuildList(int category);
    void UpdateTabUI(int selected);
    void ShowTabIcons();

    static inline Global<int> s_lastCategory{0};
};

}  // namespace vask
