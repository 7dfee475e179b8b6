/*
 * Draws single widgets over black and reads pixels back at places worked out by hand, once for a
 * rounded frame with an outline and once for an image filled by angle.
 */
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "support/UiTest.h"

namespace vask {
namespace {

class WidgetDrawingTest : public UiTest {
protected:
    Bitmap Draw() {
        Ui::Get().Draw(Display::Get().BeginFrame(kBlack));
        return *Display::Get().ReadPixels();
    }
};

TEST_F(WidgetDrawingTest, ATranslucentFrameHasNeitherSeamsNorOverlapsAndKeepsItsOutline) {
    BuildScreen(R"({"Box": {"anchor": "topLeft", "width": 201, "height": 100, "offset": [10.4, 10.4]},
                    "Frame": {"color": "#ff000080", "radius": 20, "outline": 4, "outlineColor": "#00ff00"}})");
    const Bitmap picture = Draw();
    for (int y = 22; y < 98; ++y) {
        for (int x = 22; x < 199; ++x) ASSERT_NEAR(picture.at(x, y).r, 128, 3) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{10, 60}, {210, 60}, {110, 10}, {110, 109}, {17, 17}}) {
        EXPECT_GT(picture.at(x, y).g, 250) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{9, 60}, {211, 60}, {110, 110}, {12, 12}}) EXPECT_EQ(picture.at(x, y).g, 0);
}

TEST_F(WidgetDrawingTest, ARoundFillSweepsFromTwelveOClock) {
    // A fill of 0.375 is 135 degrees. Seen from the centre, 60, 10 lies at about 15 degrees and
    // 90, 80 at about 127, so both are covered, while 80, 90 at about 143 is not. The other
    // direction is checked by mirroring x.
    BuildScreen(R"({"name": "cover", "Box": {"anchor": "topLeft", "width": 100, "height": 100},
                    "Image": {"isPlain": true, "color": "#ff0000", "fillAmount": 0.375}})");
    for (const FillMethod method : {FillMethod::Clockwise, FillMethod::Anticlockwise}) {
        The<Image>("cover").fillMethod = method;
        const Bitmap picture = Draw();
        const auto isCovered = [&](int x, int y) {
            return picture.at(method == FillMethod::Clockwise ? x : 99 - x, y).r > 0;
        };
        EXPECT_TRUE(isCovered(60, 10));
        EXPECT_TRUE(isCovered(90, 80));
        EXPECT_FALSE(isCovered(80, 90));
        EXPECT_FALSE(isCovered(40, 10));
    }
}

}  // namespace
}  // namespace vask
