/*
 * Plays the hero's visits to the village, from shopping to choosing pets. What to buy or change is
 * read from the save through the Outfit functions; the visits then talk to a person, tap buttons
 * by path and close the menus again. DoVillageRound runs them in order of importance, as they all
 * draw on one purse. A step with nothing to do returns success without opening a menu, and a
 * failure ends the round.
 */
#include "playtest/journey/Village.h"

#include <algorithm>

#include "engine/ui/UiProbe.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessorySlots.h"
#include "model/save/Current.h"
#include "model/shop/EquipmentStock.h"
#include "playtest/Driver.h"
#include "playtest/journey/Journey.h"
#include "playtest/journey/Menus.h"
#include "playtest/journey/Outfit.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// Indexed by kind - 1, so the order has to follow the armour kinds.
constexpr std::array kArmourTabs{"headTab", "bodyTab", "shieldTab", "handsTab", "legsTab"};
// How many of each the bag should hold. The first entry has first call on the gold.
constexpr std::array<std::pair<UseItemName, int>, 2> kSupplies{{{UseItemName::Home, 2}, {UseItemName::HeelHP, 15}}};

const SoubiData& Piece(int number) {
    return ResourcesMaster::Get().soubiTable.All[number];
}

Status CallOn(Driver& driver, std::string_view person, const std::vector<std::string>& taps) {
    if (taps.empty()) return {};
    Status status = TalkTo(driver, person);
    if (status) status = TapInTurn(driver, taps);
    return status ? CloseMenus(driver) : status;
}

Status BuyEquipment(Driver& driver) {
    Status status;
    for (const int piece : WantedPieces()) {
        // The first piece that cannot be bought ends the shopping, so the gold is saved for it and
        // not spent on a later one.
        if (!status || OfferOf(piece) != PieceOffer::Affordable) break;
        const int kind = Piece(piece).Syurui;
        const std::string buy = fmt::format("piece{}/buyButton", piece);
        if (kind == kWeaponKind) {
            status = CallOn(driver, "smith", {buy});
            continue;
        }
        // The tailor's menu stays open from one armour piece to the next, so he is only spoken to
        // when no screen is up.
        if (!IsFrozen()) status = TalkTo(driver, "tailor");
        // The tab that is open cannot be pressed.
        if (status && FindPressable(kArmourTabs[kind - 1])) status = TapInTurn(driver, {kArmourTabs[kind - 1]});
        if (status) status = TapInTurn(driver, {buy});
    }
    return status ? CloseMenus(driver) : status;
}

Status BuySupplies(Driver& driver) {
    std::vector<std::string> taps;
    int64_t purse = CurrentSlot().gold();
    for (const auto& [item, wanted] : kSupplies) {
        const int number = static_cast<int>(item);
        const int64_t price = ResourcesMaster::Get().useItemTable.All[number].Value;
        // One tap per unit, with the purse counted down alongside. With 85 gold, an empty bag,
        // lanterns at 30 and tonics at 10, this taps two lanterns (25 left) and two tonics (5
        // left).
        for (int held = CountInBag(item); held < wanted && price <= purse; ++held, purse -= price) {
            taps.push_back(fmt::format("item{}/upButton", number));
        }
    }
    if (!taps.empty()) taps.emplace_back("itemShopPanel/buyButton");
    return CallOn(driver, "herbalist", taps);
}

Status OpenAccessorySlot(Driver& driver) {
    // The number of unlocked slots is also the index of the next one to unlock.
    const int slot = static_cast<int>(std::ranges::count(CurrentHero().accessoryUnlockList, true));
    if (slot == SoubiPreset::kSlots || !IsAccessorySlotOffered(slot, CurrentHero().storyRank)) return {};
    // Equipment goes first: no slot is bought while a better piece is on sale.
    if (!WantedPieces().empty() || CurrentSlot().gold() < AccessorySlotPrice(slot)) return {};
    const Status opened = TapInTurn(driver, {"status", fmt::format("accessory{}/unlockButton", slot), "yes"});
    return opened ? CloseMenus(driver) : opened;
}

Status ChooseParty(Driver& driver) {
    if (!BetterPet()) return {};
    Status status = TalkTo(driver, "scholar");
    // Each change alters the save, so BetterPet is asked afresh; the limit ends the loop even if a
    // change does not take.
    for (int changes = 0; status && changes < SoubiPreset::kSlots && BetterPet(); ++changes) {
        const SlotChange pet = *BetterPet();
        status = TapInTurn(driver, {fmt::format("species{}", pet.number), fmt::format("slot{}", pet.slot)});
        if (status) status = driver.Back();
    }
    return status ? CloseMenus(driver) : status;
}

}  // namespace

bool IsShoppingDue() {
    int64_t bill = 0;
    for (const int piece : WantedPieces()) {
        bill += Piece(piece).Value;
        // A wanted weapon is listed first, so it alone makes up the bill: a weapon at 300 and a
        // helmet at 200 give 300.
        if (Piece(piece).Syurui == kWeaponKind) break;
    }
    return bill > 0 && bill <= CurrentSlot().gold();
}

Status DoVillageRound(Driver& driver, Player player) {
    if (player == Player::Newcomer) return BuyEquipment(driver);
    for (const auto call : {BuyEquipment, BuySupplies, OpenAccessorySlot, ChooseParty}) {
        if (Status done = call(driver); !done) return done;
    }
    return {};
}

}  // namespace vask
