#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "menus/widgets/ListBuilder.h"
#include "shell/panel/Panel.h"

namespace vask {

class SoubiPrefabContent;

/// The owned equipment of one kind, to wear, mark and upgrade.
class SoubiPanel final : public Panel {
public:
    Ref<Label> titleText;
    Ref<Image> titleIcon;
    Ref<SceneObject> contentParent;
    Template<SoubiPrefabContent> soubiContentPrefab;
    Ref<SoubiPrefabContent> nowSoubiContent;  ///< The piece now worn, above the list.
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> favoriteIcon;
    std::vector<Sprite> kindIcons;

    std::vector<Ref<SoubiPrefabContent>> soubiContentList;
    int soubiSyurui = 0;

    FIELDS(titleText, titleIcon, contentParent, soubiContentPrefab, nowSoubiContent, scrollRect, favoriteIcon,
           kindIcons)
    OPERATIONS(PanelInit, ChangeFavorite, SelfClose)

    void PanelInit(int kind);
    void PanelUpdate();
    void SelfClose() override;

    /// Wears the piece.
    void SoubiSelect(int soubiNum);
    /// Switches between all pieces and the favourites.
    void ChangeFavorite();

private:
    using Panel::PanelInit;

    void SetSoubiSyuruiUI();
    void CheckFavorite();
    void SetContent();
    void AddRow(int soubiNum);
    int WornPiece() const;

    ListBuilder builder_{{.firstFrame = 2, .laterFrames = 4}};
};

}  // namespace vask
