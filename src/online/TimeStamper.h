#pragma once

#include <cstdint>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "online/JapanTime.h"

namespace vask {

/// The game's clock: the server's time at login, counted on from there, so that setting the device's clock during
/// play gains nothing. It also counts the slot's play time. Times are Unix seconds.
class TimeStamper : public Component {
public:
    static inline Ref<TimeStamper> Instance;

    /// The two ends of a login. The load scene follows `loggedIn`; after `loginFailed` the player stays on the title.
    static inline Signal<> loggedIn;
    static inline Signal<> loginFailed;

    /// Enters the slot in play once the server has told the time.
    void GetServerTimeAndLogin();
    void TimeGetCallback(int64_t time);

    int64_t GetNowTime();
    int GetNowDay();

    /// Renews the daily limits of the slot in play, if they are from an earlier day. It does not save.
    void CheckAddTimerData();

    /// Seconds until that is due.
    int64_t GetNextAddDayTime();

    /// "1970年1月1日 9時0分0秒"
    static std::string ToJapaneseString(int64_t unixTimestamp);
    /// "January 1, 1970 9:00:00 AM (JST)"
    static std::string ToEnglishString(int64_t unixTimestamp);
    static JapanTime UnixTimeStampToJST(int64_t unixTimestamp) { return JapanTime::FromUnixTime(unixTimestamp); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetServerTime(int64_t time);
    void CountLogin();
    void StampSave();

    int64_t serverTime = 0;    ///< 0 until the first login.
    double fetchedAt_ = 0;     ///< The engine's real time when `serverTime` was true.
    float totalPlayTimer = 0;  ///< Play that the slot's record does not hold yet.
    bool hasLoggedIn_ = false;
};

}  // namespace vask
