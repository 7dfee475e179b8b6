/*
 * Drives the pet book, its species page and the seed and rebirth panels that open from there. The
 * tests prepare the save in memory, tap through the screens and then often restart, so that what
 * they read at the end has come from the stored save. The header shows the same party, so several
 * tests also check that it follows a change. The species page behaves differently when the scholar
 * opens it, since pets can then be put into slots.
 */
#include "menus/book/ZukanPanel.h"

#include "hud/HeaderPanel.h"
#include "menus/book/SeedPanel.h"
#include "model/ResourcesMaster.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetGrowth.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "shell/dialogs/CautionPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ZukanPanelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        // Species 0 and 1 count as captured, which lets their pages open from the list.
        CurrentPet(0).getCount = CurrentPet(1).getCount = 1;
    }

    static ZukanPanel& book() { return *Hub().zukanPanel; }
    static const HomePetButton& headerPet(int slot) { return *Header().homePetButtonParent->homePetButtonList[slot]; }
};

TEST_F(ZukanPanelTest, ListsWhatIsKnownAndPutsLockedSpeciesFirst) {
    const auto& all = ResourcesMaster::Get().enemyTable.All;
    // Takes a species that is not released from the start. It is absent from the list until it has
    // been defeated once, and one defeat without a capture is enough.
    const auto late = std::ranges::find_if(all, [](const auto& species) { return species.Release != 1; });
    ASSERT_NE(late, all.end());
    EXPECT_THAT(ListedSpecies(), Not(Contains(late->SaveNumber)));
    CurrentPet(late->SaveNumber).deathCount = 1;
    EXPECT_THAT(ListedSpecies(), Contains(late->SaveNumber));

    ASSERT_TRUE(Play("tap book\n wait 0.6"));
    // Species 2 has not been captured, so the tap on it must fail.
    EXPECT_FALSE(Play("tap species2"));
    ASSERT_TRUE(Play("tap species1\n tap lock"));
    // The page was opened from the book and not by the scholar, so it offers no slots.
    EXPECT_FALSE(SpeciesPage().petSelectBG->isShown());
    ASSERT_TRUE(Play("back\n tap sort"));
    // The first tap on sort brings the locked species 1 to the front, and the next one returns to
    // the order by number.
    EXPECT_EQ(book().contentParent->children()[0]->name, "species1");
    ASSERT_TRUE(Play("tap sort"));
    EXPECT_EQ(book().contentParent->children()[0]->name, "species0");
}

TEST_F(ZukanPanelTest, ClosingDuringTheBuildTakesTheOverlayDown) {
    // Building the list puts up the loading overlay. Closing before the build has ended must
    // remove it and let the game run again.
    book().PanelInit();
    ASSERT_TRUE(Hub().loadingPanel->object().isShown());
    book().SelfClose();
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_FALSE(Hub().loadingPanel->object().isShown());
    EXPECT_FALSE(IsFrozen());
}

TEST_F(ZukanPanelTest, TheScholarSlotsAndSwapsPets) {
    ASSERT_TRUE(TalkTo(*driver, "scholar"));
    ASSERT_TRUE(Play("wait 0.6"));
    // Slots count from 0 in this script. Species 0 goes to 1 and species 1 to 3, and the last tap
    // swaps the two, so the saved list ends as -1, 1, -1, 0, -1.
    ASSERT_TRUE(Play("tap species0\n tap slot1\n back\n tap species1\n tap slot3\n tap slot3\n tap slot1"));
    EXPECT_EQ(headerPet(3).GetSaveNumber(), 0);
    ASSERT_TRUE(Play("tap seeds\n back\n back\n back"));
    EXPECT_FALSE(IsFrozen());
    // The scholar's flag must fall with the closing, or a page opened later from the book would
    // still count as his.
    EXPECT_FALSE(SpeciesPage().isOpenedPetShop);

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(CurrentPreset().setPetList, ElementsAre(-1, 1, -1, 0, -1));
}

TEST_F(ZukanPanelTest, SeedsStopAtTheCapAndComeBackForACrystal) {
    CurrentSozai(SeedMaterial(0)).AddAmount(150);
    CurrentSozai(SeedMaterial(7)).AddAmount(3);
    SaveData::Instance()._freeCrystal = 1;
    // The first tap plants a single seed. After two taps on the multiplier one more tap fills seed
    // 0 to its cap of 100 and takes the 3 held of seed 7, fewer than the multiplier asks for.
    ASSERT_TRUE(Play("tap book\n wait 0.6\n tap species0\n tap seeds\n tap seed0/myButton"));
    ASSERT_TRUE(Play("tap bairituButton\n tap bairituButton\n tap seed0/myButton\n tap seed7/myButton"));
    EXPECT_FALSE(Play("tap seed0/myButton"));
    // 150 held less 100 planted leaves 50. The records count 103 seeds, those of both kinds.
    EXPECT_EQ(count(SeedMaterial(0)), 50);
    ASSERT_TRUE(Play("back"));

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(CurrentPet(0).seedRateList, ElementsAre(100, 0, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(CurrentSlot().kiroku.petKyokaCount, 103);
    ASSERT_TRUE(Play("wait 2\n tap book\n wait 0.6\n tap species0\n tap seeds\n tap resetButton"));
    EXPECT_EQ(count(SeedMaterial(0)), 150);
    // The reset hands back only kinds that were planted. A kind with none must not be marked as
    // obtained by adding zero of it.
    EXPECT_FALSE(hasObtained(SeedMaterial(1)));
    EXPECT_EQ(SaveData::Instance().GetTotalCrystalAmount(), 0);
    EXPECT_FALSE(Hub().seedPanel->resetButton->isShown());
}

TEST_F(ZukanPanelTest, AResetLeavesOnThePetTheSeedsThatCannotBeCarried) {
    const int cap = ResourcesMaster::GetSozaiMaxAmount(MaterialNumber(SeedMaterial(0)));
    // There is room for 30 more seeds, so a reset of the 100 planted returns 30 and leaves 70 on
    // the pet, for one crystal.
    CurrentSozai(SeedMaterial(0)).AddAmount(cap - 30);
    CurrentPet(0).seedRateList[0] = 100;
    SaveData::Instance()._freeCrystal = 2;
    ASSERT_TRUE(Play("tap book\n wait 0.6\n tap species0\n tap seeds\n tap resetButton"));
    EXPECT_EQ(count(SeedMaterial(0)), cap);
    EXPECT_EQ(CurrentPet(0).seedRateList[0], 70);
    EXPECT_EQ(SaveData::Instance().GetTotalCrystalAmount(), 1);

    // Now nothing more can be carried. The reset is refused with a notice, and the remaining
    // crystal is not spent.
    ASSERT_TRUE(Play("tap resetButton"));
    EXPECT_TRUE(Hub().cautionPanel->isOpen());
    EXPECT_EQ(CurrentPet(0).seedRateList[0], 70);
    EXPECT_EQ(SaveData::Instance().GetTotalCrystalAmount(), 1);
}

TEST_F(ZukanPanelTest, ARebirthTakesItsMaterialAndReachesTheHeader) {
    // A rebirth takes more than 100 captures, level 200 and fewer than 30 earlier rebirths. Each
    // line breaks one of these and keeps the other two.
    EXPECT_FALSE(IsReadyForRebirth({.getCount = 101}, 199));
    EXPECT_FALSE(IsReadyForRebirth({.getCount = 100}, 200));
    EXPECT_FALSE(IsReadyForRebirth({.getCount = 101, .sengiCount = 30}, 200));

    CurrentPet(0) = {.getCount = 101, .petExpM = 1, .petExpE = 40};
    CurrentPreset().setPetList[0] = 0;
    // The preset was written straight into the save, so the header has to bind its buttons again
    // before it shows the pet.
    Header().homePetButtonParent->RebuildParty();
    ASSERT_TRUE(Play("tap status\n tap homeStatusPanel/pet0\n tap sengiButton"));
    // The pet itself is ready, but without the material the button takes no tap.
    EXPECT_FALSE(Play("tap sengiPanel/sengiButton"));
    CurrentSozai(Material::PetRebirth).AddAmount(1);
    ASSERT_TRUE(Play("back\n tap homeStatusPanel/pet0\n tap sengiButton\n tap sengiPanel/sengiButton"));
    // The header reads the level of the reborn pet at once, before any restart.
    EXPECT_EQ(headerPet(0).petLevelSystem().level(), 1);
    EXPECT_TRUE(SpeciesPage().isOpen());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentPet(0).sengiCount, 1);
    EXPECT_EQ(count(Material::PetRebirth), 0);
}

}  // namespace
}  // namespace vask
