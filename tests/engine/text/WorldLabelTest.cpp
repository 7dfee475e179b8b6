/*
 * Draws world labels with the real renderer and checks where their ink lands, which colour it has
 * and what lies over it. A test sets up a camera and a label, takes a screenshot and searches it
 * for pixels of one exact colour, so the picture is judged as well as the label's own figures.
 * World positions have y pointing up and display pixels have y pointing down, with kPixelsPerUnit
 * converting between them. Tests that change the display restart the engine first and then build
 * their objects again.
 */
#include "engine/text/WorldLabel.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/SceneObject.h"
#include "support/RenderTest.h"
#include "support/TextTest.h"

namespace vask {
namespace {

class WorldLabelTest : public TextTest {
protected:
    // Adds a camera with every call, so a test calls it once per engine start and adds further
    // labels by hand.
    WorldLabel& AddLabel(std::string_view text) {
        AddObject().Add<Camera>();
        WorldLabel& label = AddObject().Add<WorldLabel>();
        label.SetText(text);
        return label;
    }

    /// The display pixels around all that is exactly this colour.
    Rect AreaOf(Color color) {
        const Bitmap frame = *engine->Screenshot();
        const Pixel wanted = Pixel::From(color);
        const Pixel* pixel = frame.pixels.data();
        // Right and bottom are exclusive. If no pixel matches, left and top keep the frame's size
        // while right and bottom stay 0, so width and height come out negative.
        int left = frame.width, top = frame.height, right = 0, bottom = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x, ++pixel) {
                if (pixel->r != wanted.r || pixel->g != wanted.g || pixel->b != wanted.b) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                // Rows are walked downwards, so the latest match is also the lowest and needs no
                // max.
                bottom = y + 1;
            }
        }
        return {float(left), float(top), float(right - left), float(bottom - top)};
    }
};

TEST_F(WorldLabelTest, IsCentredOnItsObjectAndTurnsAndScalesWithIt) {
    WorldLabel& label = AddLabel("HHHH");
    label.object().localPosition = {2, 1};
    const Vec2 centre = kScreenRect.centre() + Vec2{2, -1} * kPixelsPerUnit;
    const Rect upright = AreaOf(kWhite);
    EXPECT_LT(Distance(upright.centre(), centre), 2);

    label.object().rotation = 90;
    // The quarter turn makes the text's width its height and the scale doubles it, so the ink must
    // be twice as tall as the upright text was wide. The negative x mirrors the text and must not
    // shift its centre.
    label.object().scale = {-2, 2};
    const Rect turned = AreaOf(kWhite);
    EXPECT_LT(Distance(turned.centre(), centre), 5);
    EXPECT_NEAR(turned.h, 2 * upright.w, 5);
    EXPECT_GE(label.Bounds().h * kPixelsPerUnit, turned.h);
}

TEST_F(WorldLabelTest, ItsColourReachesOnlyTheUntaggedLetters) {
    constexpr Color kBlue{0, 0, 1};
    WorldLabel& label = AddLabel("H<color=#0000ff>H</color>");
    // Measures the untagged H alone, since the tagged one is blue.
    const Rect first = AreaOf(kWhite);
    label.color = kRed;
    EXPECT_FALSE(AreaOf(kRed).IsEmpty());
    EXPECT_GT(AreaOf(kBlue).x, first.max().x);

    label.SetText("HH");
    EXPECT_TRUE(AreaOf(kBlue).IsEmpty());
    EXPECT_GT(AreaOf(kRed).w, 2 * first.w);
}

TEST_F(WorldLabelTest, KeepsItsPlaceAndSizeOnADenseDisplay) {
    const auto paint = [&](int density) {
        EngineConfig config;
        config.display.offScreenWidth *= density;
        config.display.offScreenHeight *= density;
        Restart(config);
        const Rect bounds = AddLabel("木Hy★").Bounds();
        return std::pair{bounds, AreaOf(kWhite)};
    };
    // Bounds are in world units and must not depend on the density. Ink is in display pixels, so
    // its centre and width double.
    const auto [bounds, ink] = paint(1);
    const auto [denseBounds, denseInk] = paint(2);
    EXPECT_EQ(bounds, denseBounds);
    EXPECT_LT(Distance(denseInk.centre(), ink.centre() * 2), 3);
    EXPECT_NEAR(denseInk.w, ink.w * 2, 6);
}

TEST_F(WorldLabelTest, ANameKeepsOffANumberThatHasNotFadedByHalf) {
    WorldLabel& name = AddLabel("Dewdrop Lv.1");
    name.keepApart = true;
    WorldLabel& number = AddObject().Add<WorldLabel>();
    number.SetText("25");
    number.blocksNames = true;
    // The test moves neither label, so they overlap until the name gives way. An alpha of 0.4 is
    // below half and lets the name stay; at 1 it must step aside without being crowded out.
    number.color.a = 0.4f;
    ASSERT_TRUE(engine->Screenshot());
    EXPECT_TRUE(name.DrawnArea().Overlaps(number.Bounds()));

    number.color.a = 1;
    ASSERT_TRUE(engine->Screenshot());
    EXPECT_FALSE(name.DrawnArea().Overlaps(number.Bounds()));
    EXPECT_FALSE(name.isCrowdedOut());
}

// A window's renderer queues some drawing and blends the rest straight into the frame, so the order must hold there
// too, and for a label that is scaled on its way to the screen.
TEST_F(WorldLabelTest, NamesAndBarsLieUnderAnOpaqueScreen) {
    const struct {
        const char* name;
        bool isInWindow;
        float zoom;
    } displays[] = {{"off screen", false, 1}, {"in a window", true, 1}, {"zoomed, in a window", true, 1.5f}};
    for (const auto& [name, isInWindow, zoom] : displays) {
        Restart();
        if (isInWindow) {
            // The override priority beats a driver named in the environment. The hint must be set
            // before the window opens, because that is when SDL picks its driver.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
            ASSERT_TRUE(Display::Get().OpenWindow()) << name;
        }
        AddLabel("Glass Scorpion Lv.30").object().localPosition = {0, 0.3f};
        Camera::Main()->zoom = zoom;
        AddObject().Add<WorldBar>().value = 0.5f;
        Build(R"({"Screen": {"order": 1}, "children": [
                   {"Box": {"width": 240, "height": 120}, "Frame": {"color": "#0000ff"}}]})");
        const Bitmap frame = *engine->Screenshot();
        const float scale = Display::Get().pixelScale();
        // The frame reaches 120 and 60 from the centre. Checking up to 110 and 50 keeps 10 clear
        // of its edges, and pixelScale turns these lengths into display pixels.
        for (int y = int(-50 * scale); y < int(50 * scale); ++y) {
            for (int x = int(-110 * scale); x < int(110 * scale); ++x) {
                ASSERT_EQ(frame.at(frame.width / 2 + x, frame.height / 2 + y), kBluePixel)
                    << name << ": " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace vask
