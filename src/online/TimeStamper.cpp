/*
 * Keeps the game's notion of the current time and everything hung on it: logins, daily resets,
 * play timers and the stamp on each save. A login asks `BackendMaster` for the time, and the
 * callback stores it, counts the login, announces it and loads the next scene. Afterwards the time
 * is that stored value plus the seconds passed on the local clock.
 */
#include "online/TimeStamper.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/math/Saturate.h"
#include "engine/Scenes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/Current.h"
#include "model/save/DailyReset.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"
#include "shell/hub/CommonCanvas.h"

namespace vask {
namespace {

constexpr char kLoadScene[] = "Load";

/// The record is a float, to which a single frame would soon add nothing.
constexpr float kPlayTimeStep = 10;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

void TimeStamper::OnCreate() {
    // Only the object that became the instance connects, so a save is not stamped twice.
    if (BecomeInstance(Instance, *this)) SavePersistence::Get().aboutToWrite.Connect(this, &TimeStamper::StampSave);
}

void TimeStamper::OnUpdate() {
    if (!CommonCanvas::Instance) return;
    SaveSlot& slot = CurrentSlot();
    totalPlayTimer += UnscaledDeltaTime();
    // The exchange moves the whole pooled amount, including what lies beyond the step, and empties
    // the pool at once.
    if (totalPlayTimer > kPlayTimeStep) slot.kiroku.totalPlayTime += std::exchange(totalPlayTimer, 0);
    // Unlike the play time above, this timer follows scaled time and stands still while the game
    // is frozen.
    if (!IsFrozen()) slot.rtaTimer += DeltaTime();
}

void TimeStamper::GetServerTimeAndLogin() {
    BackendMaster::Instance->GetTimeData({this, &TimeStamper::TimeGetCallback});
}

void TimeStamper::TimeGetCallback(int64_t time) {
    // Nothing has been changed yet, so the login can simply be started again.
    if (time == BackendMaster::kOffline) return loginFailed.Emit();

    if (time == BackendMaster::kTimeUnknown) {
        // Without a server time the game goes on from the slot's last known one, but the login is
        // not counted in the slot and brings no daily reset.
        SetServerTime(CurrentSlot().oldTimeStamp);
    } else {
        SetServerTime(time);
        CountLogin();
    }
    hasLoggedIn_ = true;
    totalPlayTimer = 0;  // What is left was played in another slot.
    // Raised only after `CountLogin`, which takes a 0 here to mean the first login of all. The sum
    // is formed in 64 bits so that it cannot overflow before `ToInt32` narrows it.
    int& logins = SaveData::Instance().allDataPlayCount;
    logins = ToInt32(int64_t{logins} + 1);
    loggedIn.Emit();
    LoadScene(kLoadScene);
}

void TimeStamper::SetServerTime(int64_t time) {
    serverTime = std::clamp<int64_t>(time, 0, kLatestUnixTime);
    // Must be taken together with `serverTime`, as `GetNowTime` adds the clock's advance since
    // this moment.
    fetchedAt_ = Clock::Get().realTime();
}

void TimeStamper::CountLogin() {
    SaveData& save = SaveData::Instance();
    SaveSlot& slot = save.slotInPlay();
    if (save.allDataPlayCount == 0) save.gameFirstPlayDay = GetNowDay();
    if (slot.kiroku.playCount == 0) slot.kiroku.firstPlayDay = GetNowDay();
    slot.oldTimeStamp = serverTime;
    slot.kiroku.playCount = ToInt32(int64_t{slot.kiroku.playCount} + 1);
    CheckAddTimerData();
}

int64_t TimeStamper::GetNowTime() {
    // 0 means that no time has been set, so the slot's stored one stands in.
    if (serverTime == 0) serverTime = std::clamp<int64_t>(CurrentSlot().oldTimeStamp, 0, kLatestUnixTime);
    // A time of 1000 stored at clock 20.0 reads as 1030 at clock 50.7.
    return serverTime + static_cast<int64_t>(Clock::Get().realTime() - fetchedAt_);
}

int TimeStamper::GetNowDay() {
    return DayIndexAt(GetNowTime());
}

void TimeStamper::CheckAddTimerData() {
    RenewDailyLimits(CurrentSlot(), GetNowDay());
}

int64_t TimeStamper::GetNextAddDayTime() {
    // Counts to the start of the day after the last reset. Once that has passed, the result stays
    // 0 until `addCheckDay` moves on.
    return std::max<int64_t>(0, StartOfDay(int64_t{CurrentSlot().addCheckDay} + 1) - GetNowTime());
}

void TimeStamper::StampSave() {
    // Until a login the time is unknown, and a slot would be listed as saved in 1970.
    if (hasLoggedIn_) CurrentSlot().saveTimeStamp = GetNowTime();
}

std::string TimeStamper::ToJapaneseString(int64_t unixTimestamp) {
    const JapanTime time = UnixTimeStampToJST(unixTimestamp);
    return fmt::format("{}年{}月{}日 {}時{}分{}秒", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

std::string TimeStamper::ToEnglishString(int64_t unixTimestamp) {
    const JapanTime time = UnixTimeStampToJST(unixTimestamp);
    // Maps 0 and 12 to 12, and 13 to 1.
    const int hourOnDial = (time.hour + 11) % 12 + 1;
    return fmt::format("{} {}, {} {}:{:02}:{:02} {} (JST)", kMonthNames[time.month - 1], time.day, time.year,
                       hourOnDial, time.minute, time.second, time.hour < 12 ? "AM" : "PM");
}

}  // namespace vask
