/*
 * Plays fingers, wheel and focus events against buttons, a joystick, a slider, a toggle and a
 * scrolling list, and checks what the controls report. Record connects a control's operation to a
 * word, and the words pile up in heard, so one string shows which events came and in which order.
 * Handlers belong to the controls of the current screen, so Listen or Record has to be called
 * after the screen is built. Positions are screen pixels with y pointing down from the top left
 * corner.
 */
#include "engine/scene/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "support/UiTest.h"

namespace vask {
namespace {

constexpr Vec2 kOnButton{50, 50};
constexpr Vec2 kElsewhere{400, 900};
const std::string kButton =
    R"({"name": "ok", "Box": {"anchor": "topLeft", "width": 100, "height": 100}, "Button": {}})";

class ControlsTest : public UiTest, public Tracked {
protected:
    void Record(Operation& operation, std::string word) {
        // The word is copied into the handler, which runs long after this call has returned.
        operation.Connect(this, [this, word] { heard += word; });
    }

    void Listen(std::string_view name) {
        Button& button = The<Button>(name);
        Record(button.onDown, "down ");
        Record(button.onUp, "up ");
        Record(button.onClick, "click ");
    }

    /// Twenty rows of 100 pixels in a view of 500.
    ScrollView& BuildList() {
        // The rows add up to 2000 pixels, so the list can scroll by 1500. The height is a maximum,
        // and a list with little content becomes shorter.
        BuildScreen(R"({"name": "list", "Box": {"anchor": "top", "width": "fill", "maxHeight": 500},
                        "ScrollView": {}, "Column": {}})");
        for (int i = 0; i < 20; ++i) {
            Named("list").AddChild("row" + std::to_string(i)).Add<Button>().box().SetSize({}, 100);
        }
        return The<ScrollView>("list");
    }

    std::string heard;
};

TEST_F(ControlsTest, UpFollowsEveryDownButOnlyATapClicks) {
    // What happens between press and lift, and what the button then reports. A finger may leave
    // and return and still click. Lifting elsewhere, or the button being hidden, destroyed,
    // disabled, covered or out of focus, gives an up without a click, and the later lift adds
    // nothing. A second finger on a held button adds no second down.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "down up click "},
        {[&] { Move(kElsewhere); }, "down up click "},
        {[&] { Lift(kElsewhere); }, "down up "},
        {[&] { Named("ok").Hide(); }, "down up "},
        {[&] { Destroy(Named("ok")); }, "down up "},
        {[&] { The<Button>("ok").SetInteractable(false); }, "down up "},
        {[&] { Send({InputEvent::Kind::FocusLost}); }, "down up "},
        {[&] { BuildScreen(R"({"Blocker": {}})"); }, "down up "},
        {[&] { Press(kOnButton, 1), Lift(kOnButton, 1); }, "down up click "},
    };
    int index = 0;
    for (const auto& [meanwhile, expected] : cases) {
        Restart();
        heard.clear();
        BuildScreen(kButton);
        Listen("ok");
        // The cases look the button up by name when they run, so they act on the one built in this
        // round.
        Press(kOnButton);
        meanwhile();
        StepFrames();
        Lift(kOnButton);
        EXPECT_EQ(heard, expected) << "case " << index++;
    }
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherPresses) {
    BuildScreen(R"({"name": "stick", "Joystick": {"radius": 100}},)" + kButton);
    Listen("ok");
    Joystick& stick = The<Joystick>("stick");
    Press(kElsewhere, 1);
    EXPECT_TRUE(Ui::Get().isNewTouchOverWidget());
    Move(kElsewhere + Vec2{0, -50}, 1);
    Tap(kOnButton);
    EXPECT_EQ(heard, "down up click ");
    // Direction is measured from where the finger came down: 50 of a radius of 100 gives 0.5, and
    // up is positive although screen y falls. Beyond the radius it is capped at 1.
    EXPECT_EQ(stick.direction(), (Vec2{0, 0.5f}));
    Move(kElsewhere + Vec2{-300, 0}, 1);
    EXPECT_EQ(stick.direction(), (Vec2{-1, 0}));

    stick.ForceRelease();
    // The finger is still down after the forced release, and its further moves must not take hold
    // of the stick again.
    Move(kElsewhere + Vec2{40, 0}, 1);
    EXPECT_FALSE(stick.isHeld());
    EXPECT_EQ(stick.direction(), Vec2{});
}

TEST_F(ControlsTest, SliderAndToggleReportOnlyThePlayersChanges) {
    BuildScreen(R"({"Column": {}, "children": [
        {"name": "volume", "Box": {"height": 100}, "Slider": {"maxValue": 10, "hasWholeSteps": true, "handleSize": 20}},
        {"name": "sound", "Toggle": {}}]})");
    Slider& volume = The<Slider>("volume");
    Toggle& sound = The<Toggle>("sound");
    Record(volume.onChange, "slid ");
    Record(sound.onChange, "flipped ");
    // Changes made by code are clamped, 99 to 10, but not reported, so heard stays empty until the
    // first press.
    volume.SetValue(99);
    sound.SetOn(true);
    EXPECT_EQ(volume.value, 10);

    Press({225, 50});
    // The drag goes on although the finger has left the slider's height. Going from x 225 to 230
    // stays within whole step 3, so it is not reported; -50 then clamps to 0 and is.
    Move({230, 700});
    EXPECT_EQ(volume.value, 3);
    Lift({-50, 700});
    EXPECT_EQ(volume.value, 0);
    Tap({10, 120});
    EXPECT_FALSE(sound.isOn);
    EXPECT_EQ(heard, "slid slid flipped ");
}

TEST_F(ControlsTest, ADragScrollsWithoutClickingAndAWobbleStillClicks) {
    BuildList();
    Listen("row3");
    Press({50, 350});
    Lift({50, 355});
    EXPECT_EQ(std::exchange(heard, ""), "down up click ");

    Press({50, 350});
    Move({50, 150});
    // Holding still lets the drag's speed die away, so the lift does not start a fling. Row 3 thus
    // rests at 300 - 200 = 100.
    StepSeconds(0.5);
    Lift({50, 150});
    StepSeconds(1);
    EXPECT_EQ(heard, "down up ");
    EXPECT_EQ(RectOf("row3").y, 100);
}

TEST_F(ControlsTest, AFlingCoastsInUnscaledTimeUntilATouchCatchesIt) {
    BuildList();
    Clock::Get().timeScale = 0;
    Press({50, 450});
    // Drags 150 pixels in quick moves and lifts without a pause. Getting past -300 therefore takes
    // coasting, here with the time scale at 0.
    for (float y = 420; y >= 300; y -= 30) Move({50, y});
    Lift({50, 300});
    StepFrames(10);
    const float caughtAt = RectOf("row0").y;
    EXPECT_LT(caughtAt, -300);

    Listen("row6");
    // The touch that stops the list is used up by that: row 6 reports not even a down.
    Tap(RectOf("row6").centre());
    StepFrames(10);
    EXPECT_EQ(RectOf("row0").y, caughtAt);
    EXPECT_EQ(heard, "");
}

TEST_F(ControlsTest, ScrollingStaysWithinTheContentAsItChanges) {
    ScrollView& list = BuildList();
    Send({.kind = InputEvent::Kind::Wheel, .position = {50, 50}, .wheel = -100});
    // Position 1 is the top and 0 the end. Row 19 starts at 1900 and, scrolled by 1500, shows at
    // 400.
    EXPECT_EQ(list.normalizedPosition(), 0);
    EXPECT_EQ(RectOf("row19").y, 400);
    list.Reveal(The<Box>("row10"));
    EXPECT_EQ(RectOf("row10").y, 0);

    // Two rows remain, 200 pixels in all, so the list shrinks to fit them and the old scroll
    // offset has to be dropped.
    for (int i = 2; i < 20; ++i) Named("row" + std::to_string(i)).Hide();
    EXPECT_EQ(RectOf("row0").y, 0);
    EXPECT_EQ(RectOf("list").h, 200);
    EXPECT_EQ(list.normalizedPosition(), 1);
}

TEST_F(ControlsTest, TheProbeSaysWhyAWidgetCannotBePressed) {
    Build(R"({"name": "cover", "Screen": {"order": 1}, "Blocker": {},
              "Box": {"anchor": "top", "width": "fill", "height": 160}})");
    BuildList();
    The<Button>("row2").SetInteractable(false);
    Named("row3").Hide();

    // Row 3 is hidden and takes no space, so row 9 lies at 800, outside the 500 in view. Row 4
    // exists but not below the cover, so that path finds nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"row0", "covered by 'cover'"},   {"row2", "disabled"},        {"list/row3", "hidden"},
        {"row9", "scrolled out of view"}, {"cover/row4", "no widget"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_THAT(FindPressable(path).error().message, testing::HasSubstr(reason));
    // Rows 1, 4 and 5. The cover ends at 160 and hides the centre of row 1, so the position found
    // for it must lie in the strip from 160 to 200.
    EXPECT_EQ(ListPressables().size(), 3u);

    Listen("row1");
    Tap(FindPressable("list/row1")->position);
    EXPECT_EQ(heard, "down up click ");
}

}  // namespace
}  // namespace vask
