#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "menus/widgets/ListBuilder.h"
#include "shell/panel/Panel.h"

namespace vask {

class SoubiShopContent;
class WornPiece;

/// What the weapon shop and the armour shop share: a list of pieces, of which one kind is shown.
class EquipmentShop : public Panel {
public:
    Template<SoubiShopContent> contentPrefab;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<WornPiece> wornPiece;

    FIELDS(contentPrefab, contentParent, scrollRect, wornPiece)

    /// The shops' name for the move speed, which the status screens call "MOV".
    static constexpr std::string_view kMoveName = "Mov";

    void ContentUpdate();
    void SelfClose() override;

protected:
    EquipmentShop(int kind, ListBuilder::Pace pace) : soubiSyurui(kind), builder_(pace) {}

    void OpenWith(std::vector<int> pieces);

    int soubiSyurui;  ///< The kind shown, which lasts from one opening to the next.

private:
    void AddRow(int piece);
    void ClearRows();

    std::vector<Ref<SoubiShopContent>> soubiList;
    ListBuilder builder_;
};

}  // namespace vask
