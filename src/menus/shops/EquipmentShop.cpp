/*
 * Builds the list of wares row by row through builder_, and keeps the rows and the worn piece in
 * step with the kind shown. OpenWith starts from an empty list, and ContentUpdate refreshes the
 * rows that exist so far.
 */
#include "menus/shops/EquipmentShop.h"

#include "menus/shops/SoubiShopContent.h"
#include "menus/shops/WornPiece.h"
#include "model/ResourcesMaster.h"

namespace vask {

void EquipmentShop::OpenWith(std::vector<int> pieces) {
    Open();
    ClearRows();
    scrollRect->ScrollToTop();
    ContentUpdate();
    builder_.Start(*this, static_cast<int>(pieces.size()), [this, pieces](int row) { AddRow(pieces[row]); });
}

void EquipmentShop::ContentUpdate() {
    wornPiece->ShowKind(soubiSyurui);
    for (const Ref<SoubiShopContent>& row : soubiList) row->ContentUpdate(soubiSyurui);
}

void EquipmentShop::SelfClose() {
    ClearRows();
    Panel::SelfClose();
}

void EquipmentShop::AddRow(int piece) {
    const Ref<SoubiShopContent> row = Instantiate(contentPrefab, *contentParent);
    if (!row) return;
    row->ContentInit(ResourcesMaster::Get().soubiTable.All[piece].Syurui, piece);
    // A row built late takes the kind shown at this moment, which a tab may have changed since
    // OpenWith.
    row->ContentUpdate(soubiSyurui);
    soubiList.push_back(row);
}

void EquipmentShop::ClearRows() {
    // Stopped before the rows go, or the builder would keep adding pieces of the old list.
    builder_.Stop();
    soubiList.clear();
    DestroyChildren(*contentParent);
}

}  // namespace vask
