#pragma once

#include <vector>

#include "menus/items/ShortCutSelectContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Lets the player choose the shortcut slot of one item.
class ShortCutSelectPanel final : public Panel {
public:
    Ref<ShortCutSelectContent> currentContent;  ///< Shows the item being placed.
    std::vector<Ref<ShortCutSelectContent>> contents;
    Ref<Label> itemName;
    int currentItemNum = 0;

    FIELDS(currentContent, contents, itemName)
    OPERATIONS(SelfClose)

    void PanelInit(int itemNum);
    void ContentsUpdate();
    void SelfClose() override;

private:
    using Panel::PanelInit;
};

}  // namespace vask
