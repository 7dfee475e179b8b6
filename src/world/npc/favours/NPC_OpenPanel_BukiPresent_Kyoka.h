#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// The smith who rewards a great many tries at upgrading with a weapon.
class NPC_OpenPanel_BukiPresent_Kyoka : public NPC {
public:
    TalkSet enableTalkSet;
    TalkSet disableTalkSet;
    TalkSet gotTalkSet;

    DERIVED_FIELDS(NPC, enableTalkSet, disableTalkSet, gotTalkSet)

private:
    void OnStart() override;
    void HitedHero() override;
    void TalkCallBack() override;
};

}  // namespace vask
