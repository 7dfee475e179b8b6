#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/ui/Ui.h"
#include "support/UiTest.h"

namespace vask {
namespace {

/// A window that opens over a black screen: a translucent red square, which would come out brighter if what rehearses
/// it drew it as well.
class FirstDrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        BuildScreen(R"({"name": "window", "active": false,
                        "Box": {"anchor": "topLeft", "width": 50, "height": 50},
                        "Image": {"isPlain": true, "color": "#ff000080"}})");
        EXPECT_EQ(RedAfterDrawing(0), 0);
    }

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
        EXPECT_EQ(RedAfterDrawing(allowance), 0);
    }
}

TEST_F(FirstDrawTest, AWindowWithNoTimeToBeMadeReadyWaitsFourFramesAtMost) {
    for (int time = 0; time < 2; ++time) {
        Open(true);
        for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(RedAfterDrawing(0), 0) << frame;
        EXPECT_NEAR(RedAfterDrawing(0), 128, 2);
        EXPECT_NEAR(RedAfterDrawing(0), 128, 2);
        Open(false);
        EXPECT_EQ(RedAfterDrawing(0), 0) << "and it waits again when it opens again";
    }
}

}  // namespace
}  // namespace vask
