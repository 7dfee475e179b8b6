/*
 * Looks up the piece of a given kind that the current hero wears, and shows its name, picture and
 * stats, labelled as in the shop rows.
 */
#include "menus/shops/WornPiece.h"

#include "menus/shops/EquipmentShop.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void WornPiece::ShowKind(int kind) {
    const int number = CurrentHero().GetCurrentSoubi(kind);
    const SoubiData& piece = ResourcesMaster::Get().soubiTable.All[number];
    soubiName->SetText(piece.soubiName());
    soubiImagePrefab->ContentInit(number);
    ShowSoubiStatus(statusTextList, piece.GetStatusList(number), EquipmentShop::kMoveName);
}

}  // namespace vask
