/*
 * Lists what the shops sell by filtering the equipment table against the hero's story rank, and
 * sells single pieces to the save slot in play. BuyAndWear relies on OfferOf to refuse before
 * anything is changed.
 */
#include "model/shop/EquipmentStock.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

const SoubiData& Record(int piece) {
    return ResourcesMaster::Get().soubiTable.All[piece];
}

std::vector<int> OnSale(bool wantsWeapons) {
    std::vector<int> pieces;
    for (const SoubiData& piece : ResourcesMaster::Get().soubiTable.All) {
        // The first test keeps out pieces with Release 0, which the rank test alone could let
        // through.
        const bool isReleased = piece.Release > 0 && piece.Release <= CurrentHero().storyRank;
        const bool isWeapon = piece.Syurui == kWeaponKind;
        if (piece.BuyBool == 1 && isReleased && isWeapon == wantsWeapons) pieces.push_back(piece.SaveNumber);
    }
    return pieces;
}

}  // namespace

std::vector<int> WeaponsOnSale() {
    return OnSale(true);
}

std::vector<int> ArmourOnSale() {
    return OnSale(false);
}

PieceOffer OfferOf(int piece) {
    // Ownership is tested before gold, so an owned piece is SoldOut even to a slot that could pay.
    if (CurrentSlot().soubiDataList[piece].getBoolInt == 1) return PieceOffer::SoldOut;
    return CurrentSlot().gold() >= Record(piece).Value ? PieceOffer::Affordable : PieceOffer::TooDear;
}

bool BuyAndWear(int piece) {
    if (OfferOf(piece) != PieceOffer::Affordable) return false;
    CurrentSlot().soubiDataList[piece].getBoolInt = 1;
    CurrentSlot().DecGold(Record(piece).Value);
    CurrentHero().SetCurrentSoubi(Record(piece).Syurui, piece);
    return true;
}

}  // namespace vask
