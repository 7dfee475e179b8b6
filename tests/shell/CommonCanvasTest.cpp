/*
 * Drives the hub in a running, logged-in game through map changes, autosaves and some display
 * helpers. A signal raised before a write increases `writes`, which lets the tests tell when and
 * how often the game saves. The map tests follow what must end with the old scene, such as talks,
 * questions and the stop of the field, and what may outlast it.
 */
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/hub/SceneChangePanel.h"
#include "shell/hub/SpriteDB.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/BairituButton.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class CommonCanvasTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        // Connected after login has settled, so `writes` starts at zero for the test itself.
        SavePersistence::Get().aboutToWrite.Connect(&owner, [this] { ++writes; });
    }

    int writes = 0;
    Tracked owner;
};

TEST_F(CommonCanvasTest, AMapChangeSavesFirstAndALaterOneReplacesIt) {
    const Ref<SceneObject> oldScene = Stage::Get().scene();
    const int moves = CurrentSlot().kiroku.mapMoveCount;
    int departures = 0;
    CommonCanvas::leavingMap.Connect(&owner, [&] { ++departures; });

    Hub().GoToNextMap("Title");
    // The second request comes before the first has been carried out. It changes the destination
    // to "Home" and counts as another move, but causes neither a second save nor a second
    // departure.
    Hub().GoToNextMap("Home");
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(Hub().noneControllPanel->isShown());
    EXPECT_TRUE(Hub().sceneChangePanel->isRunning());

    ASSERT_TRUE(Play("wait 1.2"));
    // A `Ref` turns false once its object is destroyed, so this shows that the old scene is really
    // gone.
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(CurrentSlot().kiroku.mapMoveCount, moves + 2);
    EXPECT_FALSE(Hub().noneControllPanel->isShown());
    EXPECT_FALSE(Hub().sceneChangePanel->isRunning());
}

TEST_F(CommonCanvasTest, NothingOfTheOldSceneIsLeftOpen) {
    Stage::Get().scene().AddChild("shop").Add<Panel>().PanelInit();
    // The callbacks belong to the fixture's `owner`, which outlives the scene. They must therefore
    // be dropped by the map change itself and not by the end of their owner.
    ShowMessage("Welcome", {&owner, [] { ADD_FAILURE() << "the old scene's talk went on"; }});
    Ask("Buy it?", {&owner, [](int) { ADD_FAILURE() << "nobody answered"; }});

    Hub().GoToNextMap("Home");
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_FALSE(Hub().textWindowPanel->isRunning());
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(Input::Get().isMultiTouch());
    EXPECT_TRUE(AndroidBackKey::Instance->closeActionList().empty());

    // Opening and closing a fresh message would run the old talk's callback, and fail the test, if
    // it were still waiting.
    ShowMessage("A new day");
    CloseMessage();
}

TEST_F(CommonCanvasTest, AScreenThatOutlastsTheSceneInheritsItsStop) {
    Hub().SomeThingPanelOpen_TextWindow();
    // The screen hangs on the hub and not on the scene, so it survives the change. The stop has to
    // last as long as the screen does and end when it closes.
    Panel& screen = Hub().object().AddChild("result").Add<Panel>();
    screen.PanelInit();

    Hub().GoToNextMap("Home");
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_TRUE(IsFrozen());
    screen.SelfClose();
    EXPECT_FALSE(IsFrozen());
}

TEST_F(CommonCanvasTest, AutosavesAfterTenMinutesAndThenEveryHalfHour) {
    Clock::Get().timeScale = 600;
    // The times lie on both sides of the expected saves at 600 and 600 + 1800 = 2400 seconds. The
    // gaps leave room for the large steps that game time takes at this scale.
    for (const auto& [seconds, expected] : {std::pair{580, 0}, {630, 1}, {2380, 1}, {2450, 2}}) {
        while (Clock::Get().time() < seconds) application->Step();
        EXPECT_EQ(writes, expected) << seconds;
    }
}

TEST_F(CommonCanvasTest, AnUnknownAttributeHidesItsImage) {
    const Ref<Image> image = Stage::Get().scene().AddChild("icon").Add<Image>();
    // -1 and 5 lie just outside the accepted ids. Ending with 4 shows that an image hidden for 5
    // is enabled again.
    for (const int id : {-1, 0, 5, 4}) {
        SpriteDB::SetAttributeImage(image, id);
        EXPECT_EQ(image->isEnabled(), id == 0 || id == 4) << id;
    }
}

TEST_F(CommonCanvasTest, TheMultiplierWrapsAndSurvivesAStrangeSavedChoice) {
    SceneObject& object = Stage::Get().scene().AddChild("multiplier");
    auto& button = object.Add<BairituButton>();
    button.selectedType = BairituButton::BairituType::Seed;
    button.bairituRateList = {1, 1000};
    button.amountText = object.Add<Label>();
    // Index 7 is past the end of a list of two rates. The first press must treat it like index 0
    // and move on to 1, the rate 1000; the next press wraps round to the rate 1.
    CurrentSlot().bairituList[4] = 7;

    button.ChangeBairitu();
    EXPECT_EQ(button.amountText->text(), "x1,000");
    EXPECT_EQ(CurrentSlot().bairituList[4], 1);
    button.ChangeBairitu();
    EXPECT_EQ(button.bairitu, 1);
}

}  // namespace
}  // namespace vask
