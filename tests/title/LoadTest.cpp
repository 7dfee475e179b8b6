/*
 * Checks what loading makes of a save whose numbers are out of range, or which is marked as handed
 * over. Each test edits a save, restarts the game with it, enters the first slot and then looks at
 * the slot, the active scene and the take-over panel. What happens to a handed-over save depends
 * on its server address: empty means the built-in server, and the save is played again, while a
 * shared server's address keeps it waiting for a restore.
 */
#include <filesystem>
#include <fstream>

#include "base/math/Saturate.h"
#include "engine/scene/Stage.h"
#include "menus/settings/TakeOverPanel.h"
#include "model/ResourcesMaster.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "model/save/SlotLifecycle.h"
#include "online/BackendMaster.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class LoadTest : public GameTest, public Tracked {
protected:
    static constexpr int64_t kGold = 777;

    /// As an older version left a save that it handed over, with no server address set.
    static void HandOver(SaveData& save, std::string_view server = "") {
        save.isTakeOvered = true;
        save.takeOverServer = server;
        save.userId = "abcdefghjkmn";
        save.password = "abcdefgh2";
        save.saveSlots[0]._gold = kGold;
    }

    /// Into the first slot, as far as its load goes, without failing on what the built-in server logs.
    void EnterFirstSlot() {
        EnterSlot(SaveData::Instance(), 0);
        TimeStamper::Instance->GetServerTimeAndLogin();
        // Stops as soon as Home is active. A load that is meant to halt on the way uses up all 600
        // frames instead, and the caller checks where it ended.
        for (int frame = 0; frame < 600 && ActiveSceneName() != "Home"; ++frame) application->Step();
    }

    // The game is taken down before its file is overwritten, so that a running server neither
    // holds the file nor writes to it afterwards. The next restart then meets 4096 bytes of x.
    void DamageServerFile() {
        application.reset();
        driver.reset();
        std::ofstream(std::filesystem::path(saves.path()) / "server.db") << std::string(4096, 'x');
    }
};

TEST_F(LoadTest, NumbersThatAReadableSaveHoldsBeyondTheirRangeAreHeldBackBeforePlay) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        SaveSlot& slot = save.saveSlots[0];
        slot._gold = -5'000;
        // Fusions past the cap once set the pet's level cap beyond reach, and its curve was climbed for ever.
        EnemySaveData& pet = slot.enemySaveDataList[1];
        pet.getCount = kMaxInt32;
        pet.petExpM = 9;
        pet.petExpE = 300;
        // The pet with the extreme numbers goes into the first preset, so that it belongs to the
        // hero's party and is not just stored.
        slot.heroSaveData.soubiPresets[0].setPetList[0] = 1;
    }));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentSlot().gold(), 0);
    EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr("-5,000"))));
    EXPECT_EQ(CurrentSlot().enemySaveDataList[1].getCount, ResourcesMaster::MAX_PET_GOSEI);
}

TEST_F(LoadTest, ASaveHandedToTheBuiltInServerIsPlayedAgainWhateverBecameOfItsFile) {
    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged);
        if (isDamaged) DamageServerFile();
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { HandOver(save); }));
        EnterFirstSlot();
        EXPECT_EQ(ActiveSceneName(), "Home");
        EXPECT_FALSE(Hub().takeOverPanel->isOpen());
        EXPECT_EQ(CurrentSlot().gold(), kGold);
        // Each also accepts an empty list, so the round with the intact file passes without an
        // error, and in both rounds no other error gets through.
        EXPECT_THAT(log.Take(LogLevel::Error), Each(HasSubstr("the built-in server cannot start")));
        (void)driver->CheckLog();

        // A second start reads the save from disk again, which shows that the cleared mark was
        // written and not just changed in memory.
        ASSERT_TRUE(Restart());
        EXPECT_FALSE(SaveData::Instance().isTakeOvered) << "it is played as it is on every start";
        log.Take(LogLevel::Error);
        (void)driver->CheckLog();
    }
}

TEST_F(LoadTest, ASaveThatTheBuiltInServerStillHoldsIsTakenBackAndTheServerForgetsIt) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    BackendMaster::Instance->SendSaveData(
        {this, [](ServerResult result) { EXPECT_EQ(result, ServerResult::Success); }});
    ASSERT_TRUE(Play("wait 0.5"));
    // Copied now, because the restore further down has to type them after the game was restarted.
    const std::string id = SaveData::Instance().userId;
    const std::string password = SaveData::Instance().password;
    SaveData::Instance().isTakeOvered = true;
    // Written at once, so that the next start finds the save marked as handed over while the
    // server still has its copy.
    ASSERT_TRUE(SavePersistence::Get().SaveImmediate());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    // Tries to fetch the copy with the right id and password. It has to fail, since the login
    // before this took the save back.
    ASSERT_TRUE(Play("goto Title\n wait 1\n tap restore"));
    ASSERT_TRUE(Play(fmt::format("wait 0.5\n tap userId\n type {}\n tap password\n type {}", id, password)));
    ASSERT_TRUE(Play("tap load\n wait 1.5"));
    EXPECT_THAT(ObserveGame().texts, Contains("Not Restored")) << "no older copy can overwrite the save";
}

TEST_F(LoadTest, ASaveHandedToASharedServerWaitsForItsRestoreEvenWithoutIt) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) { HandOver(save, "https://example.org:8443"); }));
    EnterFirstSlot();
    EXPECT_EQ(ActiveSceneName(), "Load");
    EXPECT_TRUE(Hub().takeOverPanel->isOpen());
    EXPECT_TRUE(SaveData::Instance().isTakeOvered);
}

}  // namespace
}  // namespace vask
