#include "playtest/journey/Errands.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/hero/Hero.h"
#include "hud/pet/HomePetButton.h"
#include "menus/slots/SlotChoiceRow.h"
#include "model/ResourcesMaster.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kGlanceSeconds = 0.3f;
constexpr int kEquipmentKinds = 6;
constexpr int kMostBacks = 5;
/// Points go round this list.
constexpr std::array kBuild{StatusType::ATK, StatusType::VIT, StatusType::ATK, StatusType::DEF, StatusType::SPD};

Status TapInTurn(Driver& driver, const std::vector<std::string>& widgets) {
    for (const std::string& widget : widgets) {
        Status status = driver.Tap(widget);
        if (status) status = driver.Wait(kGlanceSeconds);
        if (!status) return status;
    }
    return {};
}

Status CloseMenus(Driver& driver) {
    Status status;
    for (int backs = 0; status && IsFrozen() && backs < kMostBacks; ++backs) status = driver.Back();
    return status;
}

Status SpendPoints(Driver& driver) {
    const int64_t earned = EarnedStatPoints(Hero::Instance->level);
    std::vector<std::string> taps{"status", "allocate"};
    for (int64_t point = earned - FreeStatPoints(Hero::Instance->level); point < earned; ++point) {
        taps.push_back(fmt::format("stat{}/addButton", IndexOf(kBuild[static_cast<size_t>(point) % kBuild.size()])));
    }
    taps.emplace_back("decide");
    return TapInTurn(driver, taps);
}

int64_t Worth(int piece) {
    int64_t sum = 0;
    for (const int bonus : ResourcesMaster::Get().soubiTable.All[piece].GetStatusList(piece)) sum += bonus;
    return sum;
}

int BestOwned(int kind) {
    const SoubiTable& table = ResourcesMaster::Get().soubiTable;
    int best = CurrentHero().GetCurrentSoubi(kind);
    for (int piece = 0; piece < table.Count(); ++piece) {
        const bool isOwned = CurrentSlot().soubiDataList[piece].getBoolInt == 1;
        if (isOwned && table.All[piece].Syurui == kind && Worth(piece) > Worth(best)) best = piece;
    }
    return best;
}

Status FillSlot(Driver& driver, const std::string& slot) {
    if (Status opened = TapInTurn(driver, {"status", slot}); !opened) return opened;
    for (const SlotChoiceRow* row : Stage::Get().FindAll<SlotChoiceRow>()) {
        if (row->object().isShown()) return TapInTurn(driver, {row->object().name});
    }
    return Fail("there is nothing to put in \"{}\"", slot);
}

/// One visit to the menus, if any is called for.
Status VisitMenus(Driver& driver) {
    if (FreeStatPoints(Hero::Instance->level) > 0) return SpendPoints(driver);
    for (int kind = 0; kind < kEquipmentKinds; ++kind) {
        const int best = BestOwned(kind);
        if (best == CurrentHero().GetCurrentSoubi(kind)) continue;
        return TapInTurn(driver, {"status", fmt::format("kind{}", kind), fmt::format("soubi{}", best)});
    }
    const SaveSlot& slot = CurrentSlot();
    if (CurrentHero().GetCurrentMagicNum(0) < 0 && std::ranges::any_of(slot.magicDataList, &MagicSaveData::getBoolInt)) {
        return FillSlot(driver, "magic0");
    }
    if (CurrentHero().GetCurrentAcceNum(0) < 0 &&
        std::ranges::any_of(slot.accessorySaveDataList, &AccessorySaveData::level)) {
        return FillSlot(driver, "accessory0");
    }
    return {};
}

Status SummonPets(Driver& driver) {
    for (const HomePetButton* button : Stage::Get().FindAll<HomePetButton>()) {
        if (!button->hasPet() || button->isPetOut() || button->deadImage->isActive()) continue;
        const std::string widget = button->object().name + "/myButton";
        if (FindPressable(widget)) return driver.Tap(widget);
    }
    return {};
}

}  // namespace

Status RunErrands(Driver& driver) {
    if (!FindPressable("status")) return {};
    Status status = VisitMenus(driver);
    if (status) status = CloseMenus(driver);
    return status ? SummonPets(driver) : status;
}

}  // namespace vask
