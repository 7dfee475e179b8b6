/*
 * Works the title screen with scripted taps and typing: consent, the list of slots, renaming,
 * deleting, links, and the panels for a lost save or a needed update. The tests prepare a save or
 * the config, restart, play a script, and then compare the visible texts and pressable widgets
 * with SaveData and SaveID. SaveID keeps the user's id apart from the save, so that either can
 * mend the other. A restart within a test shows what really reached the disk.
 */
#include "engine/scene/Stage.h"
#include "engine/system/WebBrowser.h"
#include "engine/ui/UiProbe.h"
#include "model/persistence/SaveID.h"
#include "model/save/Current.h"
#include "shell/WebAddresses.h"
#include "support/GameTest.h"
#include "title/LostSavePanel.h"
#include "title/StoreKakuninPanel.h"
#include "title/TitleMaster.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using TitleTest = GameTest;

bool CanPress(std::string_view widget) {
    return static_cast<bool>(FindPressable(widget));
}

// Looked up at each call and not kept, because a restart loads the save anew.
SaveSlot& Slot(int number) {
    return SaveData::Instance().saveSlots[number];
}

TEST_F(TitleTest, ANewPlayerConsentsAndEntersTheFirstSlot) {
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_THAT(ObserveGame().texts, Contains("ID: ---"));

    // The two backs lead out of the terms and out of the question without agreeing, so consent
    // must still be missing.
    ASSERT_TRUE(Play("tap start\n tap readTerms\n back\n back"));
    EXPECT_FALSE(SaveData::Instance().isKiyakuBool);

    ASSERT_TRUE(Play("tap start\n tap agree\n until Load"));
    // Load is only passed through, and the slot is looked at once another scene has taken over.
    ASSERT_TRUE(driver->WaitUntil("the first scene", [] { return ActiveSceneName() != "Load"; }));
    EXPECT_TRUE(SaveData::Instance().isKiyakuBool);
    EXPECT_EQ(Slot(0).userName, "Nameless");
}

TEST_F(TitleTest, ARowShowsItsSlotAndKeepsANewNameOnceItWasEntered) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        save.saveSlots[1].isLogin = true;
        save.saveSlots[1].heroSaveData.slotDisplayLevel = 42;
        // One second after the start of 1970 in UTC is 9:00:01 in the morning in Japan, which is
        // nine hours ahead. A slot without a time shows the dashes.
        save.saveSlots[1].saveTimeStamp = 1;
    }));
    ASSERT_TRUE(Play("wait 0.5\n tap start"));
    EXPECT_THAT(ObserveGame().texts, IsSupersetOf({"Lv.42", "January 1, 1970 9:00:01 AM (JST)", "----/--/-- --:--"}));

    // The back key cannot strand the player behind the loading overlay.
    ASSERT_TRUE(Play("tap slot1/name\n type Ru\n back"));
    EXPECT_EQ(Slot(1).userName, "Ru") << "the back key keeps what was typed";
    // Typing continues after the kept text: "Ru" and "na" make "Runa". The back pressed right
    // after play must not stop the load.
    ASSERT_TRUE(Play("tap start\n tap slot1/name\n type na\n tap slot1/play\n back\n until Load"));
    EXPECT_EQ(SaveData::Instance().loginSlotNum, 1);
    EXPECT_EQ(Slot(1).userName, "Runa");
}

TEST_F(TitleTest, ATypedNameOutlastsTheGameClosingOnTheTitleWhetherOrNotItsEditingHadEnded) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        save.saveSlots[1].isLogin = true;
        save.saveSlots[2].isLogin = true;
    }));
    // Tapping the second name ends the editing of the first, so the restart meets one finished
    // name and one still open.
    ASSERT_TRUE(Play("wait 0.5\n tap start\n tap slot1/name\n type Ru\n tap slot2/name\n type Ka"));
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(1).userName, "Ru");
    EXPECT_EQ(Slot(2).userName, "Ka") << "still being edited as the game closed";
}

TEST_F(TitleTest, DeletingNeedsTheSwitchAndCopiesOnlyTheChosenMaterials) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        for (SaveSlot& slot : save.saveSlots) slot._gold = 500;
        save.saveSlots[0].sozaiDataList[1].haveAmount = 7;
    }));
    ASSERT_TRUE(Play("wait 0.5\n tap start\n tap slot2/delete"));
    // erase stays locked until the sure switch is on, and a slot is not offered as a source for
    // itself.
    EXPECT_FALSE(CanPress("erase"));
    EXPECT_FALSE(CanPress("copy2"));

    // Slot 2 is erased with slot 0's materials copied in. The dialog then opens for slot 1 with
    // erase locked again, so the switch does not carry over.
    ASSERT_TRUE(Play("tap copy0\n tap sure\n tap erase\n tap slot1/delete"));
    EXPECT_FALSE(CanPress("erase"));
    // The second tap on copy0 takes the choice back, so slot 1 ends with none of the 7 materials.
    ASSERT_TRUE(Play("tap copy0\n tap copy0\n tap sure\n tap erase\n wait 2"));

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(0).gold(), 500);
    EXPECT_EQ(Slot(1).gold(), 0);
    EXPECT_EQ(Slot(1).sozaiDataList[1].haveAmount, 0);
    EXPECT_EQ(Slot(2).gold(), 0);
    // Only the deletion of slot 0 sets this mark, and here slots 1 and 2 were deleted.
    EXPECT_FALSE(SaveData::Instance().isFirstSlotDeleted);
    ASSERT_TRUE(LogIn(2));
    EXPECT_EQ(Slot(2).sozaiDataList[1].haveAmount, 7);
}

TEST_F(TitleTest, DeletingTheFirstSlotIsNotedAndOneBackPressThenClosesTheList) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(Play("wait 0.5\n tap start\n tap slot0/delete\n tap sure\n tap erase\n back"));
    EXPECT_TRUE(SaveData::Instance().isFirstSlotDeleted);
    EXPECT_TRUE(CanPress("start"));
}

TEST_F(TitleTest, TryingAgainAfterMaintenanceLetsThePlayerStart) {
    ASSERT_TRUE(Play("wait 0.5"));
    // Gives the title the answer of a server under maintenance by hand. Trying again then asks for
    // a new answer, which lets the player in.
    TitleMaster::Instance->OnServerCheckComplete(ServerStatus{-1});
    ASSERT_TRUE(Play("tap retry\n wait 0.5"));
    EXPECT_TRUE(CanPress("start"));
}

TEST_F(TitleTest, ALostIdFileIsMendedFromTheSave) {
    // Only the save gets the id. After the restart SaveID must have it too.
    SaveData::Instance().userId = "0123456789ab";
    TitleMaster::Instance->UpdateUserIdText();
    EXPECT_THAT(ObserveGame().texts, Contains("ID: 0123456789ab"));
    ASSERT_TRUE(Restart());
    EXPECT_EQ(SaveID::Instance().userId, "0123456789ab");
}

TEST_F(TitleTest, ALinkIsShownOnlyWithAnAddress) {
    const auto browser = std::make_shared<RecordingBrowser>();
    config.engine.webBrowser = browser;
    ASSERT_TRUE(Restart());
    // The addresses are set in the running game, so the title has to be entered again to show
    // them. The community link gets none and stays hidden.
    webAddresses = {.privacyPolicy = "https://example.org/privacy", .otherGame = "https://example.org/other"};
    ASSERT_TRUE(Play("goto Title\n wait 0.5\n tap privacyButton"));
    EXPECT_THAT(browser->opened, ElementsAre("https://example.org/privacy"));
    EXPECT_FALSE(CanPress("communityButton"));
    EXPECT_FALSE(CanPress("draxilButton"));  // The device is not Japanese.
}

TEST_F(TitleTest, ASaveThatCannotBeReadIsToldOnceAndTheAccountKeepsItsId) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(Play("wait 0.5"));
    // Taken from SaveID before the save is damaged, as the value that has to survive it.
    const std::string id = SaveID::Instance().userId;
    ASSERT_EQ(id.size(), 12u);
    // Both unreadable files are kept under a name ending in .broken, and the panel lists the two
    // paths on lines of their own.
    const std::string kept = fmt::format("{}\n{}", (saves.path() / "vask_brelk_data.sav.broken").string(),
                                         (saves.path() / "vask_brelk_data.sav.bak.broken").string());
    const struct {
        std::string_view language, told, close;
    } languages[] = {{"ja", "セーブデータが壊れていて", "back"}, {"en", "The save is damaged", "tap understood"}};
    for (const auto& [language, told, close] : languages) {
        SCOPED_TRACE(language);
        // The game goes down first, since it saves on closing and would write over the damaged
        // files.
        application.reset();
        driver.reset();
        saves.Write("vask_brelk_data.sav", "{");
        // The backup is damaged as well, or the save could be read from there and nothing would be
        // lost.
        saves.Write("vask_brelk_data.sav.bak", "{");
        config.engine.language = language;
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(Play("wait 0.5"));
        EXPECT_THAT(ObserveGame().texts, IsSupersetOf({kept, "ID: " + id}));
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(told)));
        ASSERT_TRUE(Play(close));
        EXPECT_FALSE(TitleMaster::Instance->lostSavePanel->isOpen());
    }

    // Entering a slot starts a new save, which takes over the id that SaveID kept.
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(SaveData::Instance().userId, id);
    ASSERT_TRUE(Play("goto Title\n wait 0.5"));
    EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr("The save is damaged")))) << "once a run";
    // The new save can be read, so this start has nothing to tell either.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr("The save is damaged"))));
}

TEST_F(TitleTest, ThePagesThatComeWithTheGameOpenInItsLanguage) {
    const auto browser = std::make_shared<RecordingBrowser>();
    config.engine.webBrowser = browser;
    config.engine.language = "ja";
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("wait 0.5\n tap privacyButton\n tap terms\n tap termsPage\n back"));
    // Shown by hand, as the server asks for no update in this test.
    TitleMaster::Instance->storeKakuninPanel->object().Show();
    ASSERT_TRUE(Play("tap storeButton"));
    // One page each from the privacy button, the terms and the store button. The loop checks that
    // each is a local file in Japanese, in whatever order they were opened.
    ASSERT_EQ(browser->opened.size(), 3u);
    for (const char* page : {"privacy.ja.html", "terms.ja.html", "update.ja.html"}) {
        EXPECT_THAT(browser->opened,
                    Contains(testing::AllOf(testing::StartsWith("file:///"), testing::EndsWith(page))));
    }

    // The update leaves no way past it but the page and quitting.
    ASSERT_TRUE(Play("tap storeKakuninPanel/quit"));
    EXPECT_TRUE(CanPress("stay"));
}

}  // namespace
}  // namespace vask
