#pragma once

#include <vector>

#include "world/npc/NPC.h"

namespace vask {

/// Someone who is there only while an event flag has one of some values.
class FlaggedNPC : public NPC {
public:
    int updateFlagNum = 0;
    std::vector<int> myFlagList;

    DERIVED_FIELDS(NPC, updateFlagNum, myFlagList)

protected:
    void OnStart() override;
};

}  // namespace vask
