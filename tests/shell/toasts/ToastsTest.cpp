/*
 * Adds bursts of pick-ups and notices to the two toast panels and records which texts appear as
 * game time passes. Entries beyond a panel's limit are dropped, and hiding a panel clears what was
 * waiting.
 */
#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/toasts/GetContent.h"
#include "shell/toasts/GetContentShowPanel.h"
#include "shell/toasts/InfoContent.h"
#include "shell/toasts/InfoShowPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::ElementsAre;

class ToastsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    /// The texts that appear in the next seconds, in order.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> seen;
        const std::vector<Toast*> slots = Hub().object().GetAllBelow<Toast>();
        // Looks every 0.05 seconds, so 20 times for each second asked for.
        for (int look = 0; look < seconds * 20; ++look) {
            EXPECT_TRUE(driver->Wait(0.05f));
            for (const Toast* slot : slots) {
                const std::string& text = slot->nameText->text();
                // A free slot may still hold its last text, so it is skipped. Each text is
                // recorded once, which means that a test must use distinct texts to see them all.
                if (!slot->isFree() && std::ranges::count(seen, text) == 0) seen.push_back(text);
            }
        }
        return seen;
    }
};

TEST_F(ToastsTest, ABurstOfPickUpsIsShownInOrderUpToTheLimit) {
    std::vector<std::string> expected{"Herb"};
    // An amount of 1 is shown as plain "Herb", so the counts start at 2. The burst has 51 entries,
    // and the last one must not appear.
    for (int amount = 2; amount <= 50; ++amount) expected.push_back("Herb x " + std::to_string(amount));
    for (int amount = 1; amount <= 51; ++amount) Hub().getContentShowPanel->AddContent("Herb", {}, 0, amount);
    EXPECT_EQ(Watch(28), expected);
}

TEST_F(ToastsTest, TheSixthNoticeOfABurstIsDropped) {
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) Hub().InfoShowPanel->AddContent(text, {});
    EXPECT_THAT(Watch(20), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(ToastsTest, StartingAfreshDropsTheQueueAndPutsASlidingSlotBack) {
    InfoShowPanel& panel = *Hub().InfoShowPanel;
    for (const char* text : {"a", "b"}) panel.AddContent(text, {});
    ASSERT_TRUE(driver->Wait(1));
    // Hiding and showing the panel while "a" is on its way must also discard "b", which leaves "c"
    // as the only text seen.
    panel.object().Hide();
    panel.object().Show();

    panel.AddContent("c", {});
    EXPECT_THAT(Watch(2), ElementsAre("c"));
    // The exact position shows that the interrupted slide of "a" has not shifted the slot used for
    // "c".
    EXPECT_FLOAT_EQ(panel.infoContent->object().localPosition.x, -300);
}

}  // namespace
}  // namespace vask
