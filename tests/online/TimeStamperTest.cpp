/*
 * Checks the game's clock: how dates are written, when a day turns, what a login renews and which
 * timers run. Time comes from a simulated wall clock and from frames that the driver steps, so the
 * tests can place themselves seconds before a turn of the day and cross it.
 */
#include "online/TimeStamper.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "online/AddCheckDay.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int64_t kDay = 86'400;
constexpr int kToday = 20'000;
// Days turn at 03:00 UTC, which is noon in Japan. One second before this moment still belongs to
// day 19'999.
constexpr int64_t kDawn = kToday * kDay + int64_t{3} * 3600;

class TimeStamperTest : public GameTest {
protected:
    // Saves before the restart, so changes a test has made to the slot are still there after the
    // login. The clock is set first, for the new run to start with.
    void LogInAt(int64_t time, int slot = 0) {
        config.wallClock = SimulatedWallClock(time);
        ASSERT_TRUE(SavePersistence::Get().SaveImmediate());
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn(slot));
    }

    void SetUp() override { ASSERT_TRUE(RestartWithSave()); }
    static TimeStamper& clock() { return *TimeStamper::Instance; }
};

TEST(DateTextTest, IsInJapanTime) {
    EXPECT_EQ(TimeStamper::ToJapaneseString(0), "1970年1月1日 9時0分0秒");
    EXPECT_EQ(TimeStamper::ToEnglishString(0), "January 1, 1970 9:00:00 AM (JST)");
    EXPECT_EQ(TimeStamper::ToEnglishString(int64_t{3} * 3600), "January 1, 1970 12:00:00 PM (JST)");
    // 15:01:05 UTC on February 28 is already past midnight in Japan, and the hour 0 is written as
    // 12 AM.
    EXPECT_EQ(TimeStamper::ToEnglishString(1'709'132'465), "February 29, 2024 12:01:05 AM (JST)");
    // Times beyond the year 9999 are held at its last second.
    EXPECT_EQ(TimeStamper::ToEnglishString(INT64_MAX), "December 31, 9999 11:59:59 PM (JST)");
}

TEST_F(TimeStamperTest, CountsFromTheFetchAndTurnsTheDayAtThreeUtc) {
    // The three seconds that pass before the fetch must not be added to the fetched time.
    ASSERT_TRUE(driver->Wait(3));
    clock().TimeGetCallback(kDawn - 1);
    EXPECT_EQ(clock().GetNowTime(), kDawn - 1);
    EXPECT_EQ(clock().GetNowDay(), kToday - 1);
    EXPECT_EQ(clock().GetNextAddDayTime(), 1);

    ASSERT_TRUE(driver->Wait(1.5f));
    EXPECT_EQ(clock().GetNowDay(), kToday);
    ASSERT_TRUE(SavePersistence::Get().SaveImmediate());
    // 1.5 seconds after kDawn - 1 is half a second past the turn, and the stamp drops the
    // fraction.
    EXPECT_EQ(CurrentSlot().saveTimeStamp, kDawn);
}

TEST_F(TimeStamperTest, ALoginRenewsTheLimitsOnceADay) {
    LogInAt(kDawn);
    CurrentSlot().mugenEnableCount = 1;
    CurrentSlot().isTodayArenaShopSelected = true;
    // One minute before the next turn is still the same day, so the used-up count stays at 1.
    LogInAt(kDawn + kDay - 60);
    EXPECT_EQ(CurrentSlot().mugenEnableCount, 1);

    LogInAt(kDawn + 3 * kDay);
    EXPECT_EQ(CurrentSlot().mugenEnableCount, 3);
    EXPECT_EQ(CurrentSlot().kakinItemBoughtLimit, 50);
    EXPECT_EQ(CurrentSlot().arenaPlayLimitCount, 5);
    EXPECT_FALSE(CurrentSlot().isTodayArenaShopSelected);
    EXPECT_EQ(CurrentSlot().kiroku.firstPlayDay, kToday);

    // A slot used for the first time gets its own first day, while the day for the whole save
    // stays as it was.
    LogInAt(kDawn + 4 * kDay, 1);
    EXPECT_EQ(CurrentSlot().kiroku.firstPlayDay, kToday + 4);
    EXPECT_EQ(SaveData::Instance().gameFirstPlayDay, kToday);
}

TEST_F(TimeStamperTest, TheCountdownCarriesOutAResetThatFallsDueInPlay) {
    LogInAt(kDawn - 4);
    CurrentSlot().mugenEnableCount = 0;
    SceneObject& countdown = Stage::Get().kept().AddChild("countdown");
    // Hidden until the label is assigned, so that the countdown does not begin without one.
    countdown.Hide();
    Label& label = countdown.Add<Label>();
    countdown.Add<AddCheckDay>().nextAddTimeText = label;
    countdown.Show();

    ASSERT_TRUE(driver->Wait(4.5f));
    EXPECT_EQ(CurrentSlot().mugenEnableCount, 3);
    EXPECT_THAT(label.PlainText(), testing::StartsWith("Renews in "));
}

TEST_F(TimeStamperTest, PlayTimeBeginsWithTheHubAndTheSpeedRunPausesWithTheGame) {
    ASSERT_TRUE(driver->Wait(1));
    EXPECT_EQ(CurrentSlot().rtaTimer, 0);
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(driver->Wait(1));

    const float runTime = CurrentSlot().rtaTimer;
    EXPECT_GT(runTime, 0.9f);
    EXPECT_EQ(CurrentSlot().kiroku.totalPlayTime, 0);
    // An open panel stops the speed run timer exactly where it was, while the total play time
    // gains the full ten seconds.
    CommonCanvas::isSomeThingPanelOpen = true;
    ASSERT_TRUE(driver->Wait(10));
    EXPECT_EQ(CurrentSlot().rtaTimer, runTime);
    EXPECT_NEAR(CurrentSlot().kiroku.totalPlayTime, 10, 0.1);
}

}  // namespace
}  // namespace vask
