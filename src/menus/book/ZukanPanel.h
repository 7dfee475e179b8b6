#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "menus/book/ZukanContent.h"
#include "menus/book/ZukanDiscPanel.h"
#include "menus/widgets/ListBuilder.h"
#include "shell/panel/Panel.h"

namespace vask {

/// The monster book: every species that the player may know of. Its rows last from an opening to the close.
class ZukanPanel final : public Panel {
public:
    Ref<ZukanDiscPanel> zukanDiscPanel;
    Template<ZukanContent> zukanPrefab;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> rockImage;  ///< Shown while locked species come first.
    Ref<Label> hintText;

    FIELDS(zukanDiscPanel, zukanPrefab, contentParent, scrollRect, rockImage, hintText)
    OPERATIONS(PanelInit, SelfClose, PressSort)

    void PanelInit() override;
    /// As its keeper opens it, with the pet slots on the pages.
    void OpenAsPetShop();
    void SelfClose() override;

    void PanelUpdate();
    void Sort();
    void PressSort();
    void SetNormalizedPos() { scrollRect->ScrollToTop(); }

    /// The scale at which a page shows the picture, so that small species look small.
    static float GetEnemyImageSize(const Sprite& sprite);

private:
    void ZukanInit();
    void AddRow(int species);

    bool isInited = false;
    std::vector<Ref<ZukanContent>> zukanList;  ///< In table order, however they are shown.
    ListBuilder builder_{{.firstFrame = 60, .laterFrames = 60}};
};

}  // namespace vask
