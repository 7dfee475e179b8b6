#include "menus/book/ZukanPanel.h"
#include "menus/rebirth/SuperTenseiPanel.h"
#include "menus/rebirth/TenseiPanel.h"
#include "menus/records/ReviewPanel.h"
#include "menus/settings/TakeOverPanel.h"
#include "menus/shops/BukiShopPanel.h"
#include "menus/shops/SoubiShopPanel.h"
#include "model/pet/MonsterBook.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"
#include "world/npc/services/OpenPanelType.h"

namespace vask {
namespace {

/// In the item list, with a tonic and a lantern in the bag.
Exhibit::Opener AmongItems(std::string steps) {
    return [steps](Driver& driver) {
        for (const int item : {0, 5}) CurrentSlot().useItemDataList[item].AddAmount(1);
        return BySteps("tap items\n" + steps)(driver);
    };
}

/// The page of the first species, captured if need be, as the book's keeper shows it; then the steps.
Exhibit::Opener OnPetPage(std::string steps) {
    return [steps](Driver& driver) {
        CurrentPet(0).getCount = std::max(CurrentPet(0).getCount, 1);
        CurrentPet(0).sengiCount = std::min(CurrentPet(0).sengiCount, 29);
        Hub().zukanPanel->OpenAsPetShop();
        return BySteps("wait 0.3\n tap species0\n" + steps)(driver);
    };
}

/// The weapons, with one that can take an upgrade and, at the caps, one that can take a gold level.
Status OpenWeapons(Driver& driver) {
    std::vector<SoubiSaveData>& pieces = CurrentSlot().soubiDataList;
    pieces[1].getBoolInt = 1;
    pieces[1].isF = true;
    pieces[1].goldLevel = 0;
    pieces[1].plusAmount = std::max(pieces[1].plusAmount - 1, 0);
    pieces[2].goldLevel = std::max(pieces[2].goldLevel - 1, 0);
    return BySteps("tap status\n tap kind0\n wait 1")(driver);
}

Status OpenUpgrade(Driver& driver) {
    const Status opened = OpenWeapons(driver);
    return opened ? driver.Tap("soubi1/kyokaButton") : opened;
}

Status OpenOtherGames(Driver& driver) {
    webAddresses->otherGame = "https://example.com/games";
    return BySteps("tap settings\n tap otherGameButton")(driver);
}

/// Settings offer the take-over only with a shared server; the built-in one answers it all the same.
Exhibit::Opener OpenTakeOver(std::string script) {
    return [script = std::move(script)](Driver& driver) {
        Hub().takeOverPanel->PanelInit();
        return BySteps(script)(driver);
    };
}

void OpenReview() {
    Hub().reviewPanel->PanelInit();
}

/// Plays the steps with the first two accessories and spells in their slots, and the further slots on offer.
Exhibit::Opener WithSlotsFilled(std::string script) {
    return [script](Driver& driver) {
        CurrentHero().storyRank = std::max(CurrentHero().storyRank, 3);
        for (const int number : {0, 1}) {
            CurrentSlot().GetAccessoryData(number) = {.isFab = number == 0, .level = 99, .progress = 120};
            CurrentSlot().magicDataList[number].getBoolInt = 1;
            CurrentHero().accessoryUnlockList[number] = true;
            CurrentHero().SetAcce(number, number);
            CurrentHero().SetMagic(number, number);
        }
        return BySteps(script)(driver);
    };
}

/// The equipment shops open at rank 1, when there is gold for the cheaper wares only.
void VisitEquipmentShop(EquipmentShop& shop) {
    CurrentHero().storyRank = std::max(CurrentHero().storyRank, 1);
    CurrentSlot().AddGold(145);
    shop.PanelInit();
}

}  // namespace

Exhibits MenusExhibits() {
    return {
        {"status", BySteps("tap status")},
        {"status-points", BySteps("tap status\n tap allocate")},
        {"status-reset", BySteps("tap status\n tap allocate\n tap reset")},
        {"equipment", OpenWeapons},
        {"equipment-armour", BySteps("tap status\n tap kind2\n wait 1")},
        {"equipment-upgrade", OpenUpgrade},
        {"settings", BySteps("tap settings")},
        {"items", BySteps("tap items")},
        {"items-used", AmongItems("tap useItem0/useButton")},
        {"items-confirm", AmongItems("tap useItem5/useButton")},
        {"items-shortcut", AmongItems("tap useItem0/shortCut\n tap slot1")},
        {"smith-shop", ByCall([] { VisitEquipmentShop(*Hub().bukiShopPanel); })},
        {"tailor-shop", ByCall([] { VisitEquipmentShop(*Hub().soubiShopPanel); })},
        {"hero-rebirth", ByCall([] { Hub().tenseiPanel->PanelInit(); })},
        {"hero-rebirth-super", ByCall([] { Hub().superTenseiPanel->PanelInit(); })},
        {"settings-credits", BySteps("tap settings\n tap credits")},
        {"settings-other-games", OpenOtherGames},
        {"slots-filled", WithSlotsFilled("tap status")},
        {"slots-accessories", WithSlotsFilled("tap status\n tap accessory0")},
        {"slots-accessory-growth", BySteps("tap status\n tap accessory0\n tap growth")},
        {"slots-magic", WithSlotsFilled("tap status\n tap magic0")},
        {"records", BySteps("tap status\n tap kirokuTitle")},
        {"records-review", ByCall(OpenReview)},
        {"book", BySteps("tap book\n wait 0.3")},
        {"book-page", OnPetPage("tap slot1")},
        {"book-seeds", OnPetPage("tap seeds")},
        {"book-rebirth", ByCall([] { SpeciesPage().sengiPanel->PanelInit(0); })},
        {"shop-gold-items", ByCall([] { ServiceScreens::Open(OpenPanelType::item); })},
        {"shop-arena-coins", ByCall([] { ServiceScreens::Open(OpenPanelType::arenaShop); })},
        {"shop-crystal", BySteps("tap crystalShops")},
        {"shop-crystal-items", BySteps("tap crystalShops\n tap toItems")},
        {"shop-crystal-bundles", BySteps("tap crystalShops\n tap toBundles")},
        {"shop-crystal-materials", BySteps("tap crystalShops\n tap toMaterials")},
        {"shop-crystal-key-items", BySteps("tap crystalShops\n tap toKeyItems\n wait 1\n tap yes")},
        {"shop-crystal-skins", BySteps("tap crystalShops\n tap toSkins")},
        {"take-over", OpenTakeOver("wait 5")},
        {"take-over-done", OpenTakeOver("wait 5.1\n tap transfer")},
    };
}

}  // namespace vask
