#pragma once

#include "engine/scene/Component.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// Tells, as it starts, how long it is until the boss that comes once a day may return.
class EventParentMsg : public Component {
public:
    TalkSet talkSet;  ///< Its first page stands above the time.

    FIELDS(talkSet)

private:
    void OnStart() override;
};

}  // namespace vask
