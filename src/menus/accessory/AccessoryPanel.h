#pragma once

#include "engine/content/Template.h"
#include "menus/slots/SlotChoicePanel.h"

namespace vask {

class AccessoryContent;

/// The list of the accessories owned, from which one is put on.
class AccessoryPanel : public SlotChoicePanel {
public:
    Template<AccessoryContent> accessoryContentPrefab;
    Ref<SceneObject> favoriteIcon;  ///< Lit while only favourites are listed.

    DERIVED_FIELDS(SlotChoicePanel, accessoryContentPrefab, favoriteIcon)
    DERIVED_OPERATIONS(Panel, ChangeFavorite)

    void PanelUpdate() override;
    void Choose(int saveNumber) override;
    void ChangeFavorite();

private:
    std::span<int> slots() const override;
    void MakeRows() override;
};

}  // namespace vask
