/*
 * Works out, from the save and the master tables, what the hero should wear, buy, upgrade and
 * equip next. Equipment is judged kind by kind: the best owned piece is the bar that a piece on
 * sale has to beat. Accessories, magic and pets share one search that changes a single slot per
 * call, so a caller applies the change and asks again until nothing comes back. No answer is
 * cached, so each one reflects the save at that moment.
 */
#include "playtest/journey/Outfit.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

#include "model/ResourcesMaster.h"
#include "model/equipment/UpgradeRules.h"
#include "model/pet/MonsterBook.h"
#include "model/save/Current.h"
#include "model/shop/EquipmentStock.h"

namespace vask {
namespace {

constexpr int kFirstUpgradeGoal = 3;
constexpr int kUpgradeGoalPerRank = 2;

const SoubiData& Piece(int number) {
    return ResourcesMaster::Get().soubiTable.All[number];
}

/// Upgrades are left out: a better piece soon catches up.
int Worth(int piece) {
    const SoubiStatusList bonuses = Piece(piece).GetStatusListAt(0, 0);
    return Piece(piece).Syurui == kWeaponKind ? Piece(piece).AddAtk : std::reduce(bonuses.begin(), bonuses.end());
}

/// Puts the best of `count` records in place of the worst in the slots. `worth` is 0 for one that is not owned.
std::optional<SlotChange> Improve(std::span<const int> slots, int count, const std::function<double(int)>& worth) {
    // An empty slot counts as 0, so it is filled before a slot whose record is worth more.
    const auto worthInSlot = [&](int number) { return number == SoubiPreset::kEmpty ? 0 : worth(number); };
    // Of equal slots the first is taken: with slots worth 6, 0 and 0, the change goes to slot 1.
    const auto worst = std::ranges::min_element(slots, {}, worthInSlot);
    int best = *worst;
    for (int number = 0; number < count; ++number) {
        // A record that is already in a slot is passed over, or the same one would be chosen for
        // several slots.
        if (worth(number) > worthInSlot(best) && std::ranges::count(slots, number) == 0) best = number;
    }
    if (best == *worst) return {};
    return SlotChange{static_cast<int>(worst - slots.begin()), best};
}

}  // namespace

int BestOwnedPiece(int kind) {
    // The worn piece is the starting point and only a strictly better one replaces it, so a tie
    // changes nothing.
    int best = CurrentHero().GetCurrentSoubi(kind);
    for (int piece = 0; piece < ResourcesMaster::Get().soubiTable.Count(); ++piece) {
        const bool isOwned = CurrentSlot().soubiDataList[piece].getBoolInt == 1;
        if (isOwned && Piece(piece).Syurui == kind && Worth(piece) > Worth(best)) best = piece;
    }
    return best;
}

std::vector<int> WantedPieces() {
    std::vector<int> wanted;
    for (int kind = 0; kind < SoubiPreset::kSoubiKinds; ++kind) {
        const int owned = BestOwnedPiece(kind);
        int best = owned;
        for (const int piece : kind == kWeaponKind ? WeaponsOnSale() : ArmourOnSale()) {
            if (Piece(piece).Syurui == kind && Worth(piece) > Worth(best)) best = piece;
        }
        if (best != owned) wanted.push_back(best);
    }
    return wanted;
}

bool IsWantedForWeapon(int material) {
    const int weapon = CurrentHero().GetCurrentSoubi(kWeaponKind);
    // Rank 0 calls for 3 upgrades, rank 2 for 3 + 2 * 2 = 7.
    const int goal = kFirstUpgradeGoal + kUpgradeGoalPerRank * CurrentHero().storyRank;
    if (OfferedUpgrade(weapon) != UpgradeOffer::Materials) return false;
    return CurrentSlot().soubiDataList[weapon].plusAmount < goal && material >= 0 &&
           std::ranges::count(Piece(weapon).GetKyokaSozaiList(), material, &KyokaSozai::number) > 0;
}

// The table lists accessories from the humblest up.
std::optional<SlotChange> BetterAccessory() {
    // The count is used as the length of a prefix, which relies on the slots being unlocked from
    // the first onward.
    const auto open = static_cast<size_t>(std::ranges::count(CurrentHero().accessoryUnlockList, true));
    const auto& saved = CurrentSlot().accessorySaveDataList;
    // The + 1 lifts record 0, once owned, above the 0 that stands for one not owned.
    return Improve(std::span(CurrentPreset().setAcceList).first(open), static_cast<int>(saved.size()),
                   [&](int number) { return saved[number].level > 0 ? number + 1 : 0; });
}

std::optional<SlotChange> BetterMagic() {
    const MagicTable& table = ResourcesMaster::Get().magicTable;
    return Improve(std::span(CurrentPreset().setMagicList).first(1), table.Count(), [&](int number) {
        return CurrentSlot().magicDataList[number].getBoolInt == 1 ? table.All[number].AddInt : 0;
    });
}

std::optional<SlotChange> BetterPet() {
    const EnemyTable& table = ResourcesMaster::Get().enemyTable;
    return Improve(CurrentPreset().setPetList, table.Count(), [&](int number) {
        return CurrentPet(number).getCount > 0 ? static_cast<double>(table.All[number].GetTotalStatus()) : 0;
    });
}

}  // namespace vask
