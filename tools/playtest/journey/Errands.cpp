/*
 * Gets through the hero's menu chores one at a time: each call does the first that is worth doing
 * and returns, so several chores take several calls. Free stat points come first, together with a
 * round of upgrades, then better equipment, a weapon upgrade, magic, an accessory and last a pet.
 * Any menus opened on the way are closed again, unless a tap fails.
 */
#include "playtest/journey/Errands.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiProbe.h"
#include "field/hero/Hero.h"
#include "hud/HeaderPanel.h"
#include "hud/pet/HomePetButton.h"
#include "hud/pet/HomePetButtonParent.h"
#include "model/ResourcesMaster.h"
#include "model/equipment/UpgradeRules.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "model/shop/EquipmentStock.h"
#include "playtest/Driver.h"
#include "playtest/journey/Menus.h"
#include "playtest/journey/Outfit.h"

namespace vask {
namespace {

/// Few enough that the pieces which take the same material all get some.
constexpr int kUpgradesPerVisit = 3;

Status InStatusScreen(Driver& driver, std::vector<std::string> taps) {
    taps.insert(taps.begin(), "status");
    const Status done = TapInTurn(driver, taps);
    return done ? CloseMenus(driver) : done;
}

Status SpendPoints(Driver& driver, std::span<const StatusType> build) {
    const int64_t earned = EarnedStatPoints(Hero::Instance->level);
    std::vector<std::string> taps{"allocate"};
    // A point's own number picks its stat, so the rotation carries on where the last visit
    // stopped. With 12 points earned, 3 free and a build of five, points 9, 10 and 11 take entries
    // 4, 0 and 1. The build must not be empty, since its size is the divisor.
    for (int64_t point = earned - FreeStatPoints(Hero::Instance->level); point < earned; ++point) {
        taps.push_back(fmt::format("stat{}/addButton", IndexOf(build[static_cast<size_t>(point) % build.size()])));
    }
    taps.emplace_back("decide");
    return InStatusScreen(driver, taps);
}

Status UpgradeWorn(Driver& driver, int kind) {
    const int piece = CurrentHero().GetCurrentSoubi(kind);
    const auto canTry = [piece] {
        return OfferedUpgrade(piece) == UpgradeOffer::Materials && HasUpgradeMaterials(piece);
    };
    const int material = ResourcesMaster::Get().soubiTable.All[piece].Sozai0;
    // Any other piece gives way when the weapon wants the same material. Having nothing to do
    // counts as success, and no menu is open yet.
    if (!canTry() || (kind != kWeaponKind && IsWantedForWeapon(material))) return {};
    Status status =
        TapInTurn(driver, {"status", fmt::format("kind{}", kind), fmt::format("soubi{}/kyokaButton", piece)});
    // A try can use up materials or change the offer, so both are asked again before the next tap.
    for (int tries = 0; status && tries < kUpgradesPerVisit && canTry(); ++tries) {
        status = TapInTurn(driver, {"kyoukaButton"});
    }
    return status ? CloseMenus(driver) : status;
}

Status GrowAfterLevelUp(Driver& driver, std::span<const StatusType> build) {
    Status status = SpendPoints(driver, build);
    for (int kind = 0; status && kind < SoubiPreset::kSoubiKinds; ++kind) status = UpgradeWorn(driver, kind);
    return status;
}

}  // namespace

Status RunErrands(Driver& driver, std::span<const StatusType> build) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    // An empty build leaves the points unspent and lets the other chores go ahead.
    if (FreeStatPoints(Hero::Instance->level) > 0 && !build.empty()) return GrowAfterLevelUp(driver, build);
    for (int kind = 0; kind < SoubiPreset::kSoubiKinds; ++kind) {
        const int best = BestOwnedPiece(kind);
        if (best == CurrentHero().GetCurrentSoubi(kind)) continue;
        return InStatusScreen(driver, {fmt::format("kind{}", kind), fmt::format("soubi{}", best)});
    }
    const int weapon = CurrentHero().GetCurrentSoubi(kWeaponKind);
    if (IsWantedForWeapon(tables.soubiTable.All[weapon].Sozai0) && HasUpgradeMaterials(weapon)) {
        return UpgradeWorn(driver, kWeaponKind);
    }
    if (const auto magic = BetterMagic()) {
        return InStatusScreen(driver, {"magic0", tables.magicTable.All[magic->number].ImagePass});
    }
    if (const auto accessory = BetterAccessory()) {
        return InStatusScreen(driver, {fmt::format("accessory{}", accessory->slot),
                                       tables.accessoryTable.All[accessory->number].ImagePass});
    }
    return SummonPets(driver);
}

Status SummonPets(Driver& driver) {
    for (const Ref<HomePetButton>& button : Header().homePetButtonParent->homePetButtonList) {
        if (!button->hasPet() || button->isPetOut() || button->deadImage->isActive()) continue;
        const std::string widget = button->object().name + "/myButton";
        // A button that cannot be pressed just now is passed over, since a failed tap would end
        // the errand with an error.
        if (FindPressable(widget)) return driver.Tap(widget);
    }
    return {};
}

}  // namespace vask
