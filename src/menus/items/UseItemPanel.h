#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "menus/items/ShortCutSelectPanel.h"
#include "menus/items/UseItemContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The list of the consumable items held, and the one way in which any of them is used.
class UseItemPanel final : public Panel {
public:
    static inline Signal<> arenaReset;  ///< Asks the arena's lobby to forget the teams that it has drawn.

    Template<UseItemContent> itemContentPrefab;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> emptyNote;  ///< Stands in for a list with no rows.
    Ref<vask::ShortCutSelectPanel> ShortCutSelectPanel;

    FIELDS(itemContentPrefab, contentParent, scrollRect, emptyNote, ShortCutSelectPanel)

    void PanelInit() override;
    void SelfClose() override;
    /// Refreshes the rows without rebuilding them, so that none moves from under the finger.
    void ItemListUpdate();
    void SetNormalizedPos() { scrollRect->ScrollToTop(); }

    /// Uses one of an item that is held, unless it would do nothing now. The list need not be open.
    void ItemEffect(int saveNumber);

    /// Brings the bosses of this map back that many seconds sooner.
    static void DecBossTimeEffect(int decAmount);
    /// Tells when each of them returns.
    static void ShowBossTimeLimit();

private:
    std::vector<Ref<UseItemContent>> useItemList;
};

}  // namespace vask
