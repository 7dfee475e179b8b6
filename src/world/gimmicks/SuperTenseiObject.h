#pragma once

#include "base/Signal.h"
#include "world/gimmicks/ContactGimmick.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// The altar of super rebirth, which answers only to a fast enough run of the first four bosses.
class SuperTenseiObject : public ContactGimmick {
public:
    static inline Signal<> accepted;  ///< The super-rebirth screen opens.

    TalkSet disableTalkSet;
    TalkSet enableTalkSet;
    int clearTime = 180;  ///< The seconds to beat.

    FIELDS(disableTalkSet, enableTalkSet, clearTime)

private:
    void OnHeroContact() override;
};

}  // namespace vask
