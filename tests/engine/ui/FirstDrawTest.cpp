/*
 * Checks that the first drawing of a newly opened window can be put off for lack of time, and that
 * getting it ready leaves no trace in the picture. The allowance given to Ui::Draw is the time
 * that may go into making windows ready: with enough the window appears in the same frame, with
 * none it waits for a few frames. Each drawing begins on a black frame and is read back, so a test
 * sees exactly what that one call painted.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "support/TextTest.h"
#include "support/UiTest.h"

namespace vask {
namespace {

/// A window that opens over a black screen: a translucent red square, which would come out brighter if what rehearses
/// it drew it as well.
class FirstDrawTest : public UiTest {
protected:
    FirstDrawTest() { LinkGameFonts(assets.path()); }

    void SetUp() override {
        UiTest::SetUp();
        BuildScreen(R"({"name": "window", "active": false,
                        "Box": {"anchor": "topLeft", "width": 50, "height": 50},
                        "Image": {"isPlain": true, "color": "#ff000080"}})");
        EXPECT_EQ(RedAfterDrawing(0), 0);
    }

    // Reads the middle of the 50 by 50 window. Red at alpha 0x80 over black gives about 128;
    // painted twice it would give about 192, and not painted it gives 0.
    int RedAfterDrawing(double allowance) {
        Ui::Get().Draw(Display::Get().BeginFrame(kBlack), allowance);
        return Display::Get().ReadPixels()->at(25, 25).r;
    }

    void Open(bool isOpen) { Named("window").SetActive(isOpen); }
};

TEST_F(FirstDrawTest, AWindowIsDrawnAtOnceWhenThereIsTimeToMakeItReadyAndOnlyOnce) {
    for (const double allowance : {Ui::kUnlimited, 10.0}) {
        Open(true);
        EXPECT_NEAR(RedAfterDrawing(allowance), 128, 2) << allowance;
        EXPECT_NEAR(RedAfterDrawing(0), 128, 2) << "drawn in the frame before, it needs no time";
        Open(false);
        // A frame is drawn with the window closed, so the next round has to make it ready anew.
        EXPECT_EQ(RedAfterDrawing(allowance), 0);
    }
}

TEST_F(FirstDrawTest, AWindowWithNoTimeToBeMadeReadyWaitsFourFramesAtMost) {
    for (int time = 0; time < 2; ++time) {
        Open(true);
        // Four frames stay black without any allowance, and the fifth draws the window regardless.
        for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(RedAfterDrawing(0), 0) << frame;
        EXPECT_NEAR(RedAfterDrawing(0), 128, 2);
        EXPECT_NEAR(RedAfterDrawing(0), 128, 2);
        Open(false);
        EXPECT_EQ(RedAfterDrawing(0), 0) << "and it waits again when it opens again";
    }
}

TEST_F(FirstDrawTest, ARehearsedTextIsPaintedAsTheDrawingAfterItPaintsIt) {
    // Twins, opened in turn as they grow and come to rest, drawn at once and after a rehearsal.
    const std::string twin = R"({"name": "NAME", "active": false,
                                "Box": {"anchor": "topLeft", "width": 200, "height": 60, "offset": [20, 20]},
                                "Label": {"text": "Level 12", "size": 24, "color": "#ffffff"}})";
    std::string twins;
    for (const char* name : {"atOnce", "rehearsed"}) {
        twins += (twins.empty() ? "" : ",") + std::regex_replace(twin, std::regex("NAME"), name);
    }
    BuildScreen(twins);
    std::vector<Bitmap> pictures[2];
    // The twins share one place and are never active together, so their pictures can be compared
    // pixel by pixel. The first size change and the repeated 1.1 cover text that is still being
    // scaled as well as text at rest.
    for (int index = 0; index < 2; ++index) {
        SceneObject& window = Named(index == 0 ? "atOnce" : "rehearsed");
        window.SetActive(true);
        for (const float scale : {1.25f, 1.1f, 1.1f, 1.1f}) {
            window.scale = {scale, scale};
            Ui::Get().Draw(Display::Get().BeginFrame(kBlack), index == 0 ? Ui::kUnlimited : 10.0);
            pictures[index].push_back(*Display::Get().ReadPixels());
        }
        window.SetActive(false);
    }
    for (size_t frame = 0; frame < pictures[0].size(); ++frame) {
        EXPECT_TRUE(pictures[0][frame] == pictures[1][frame]) << "frame " << frame;
    }
}

}  // namespace
}  // namespace vask
