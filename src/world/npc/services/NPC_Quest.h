#pragma once

#include "model/quest/QuestSet.h"
#include "world/npc/NPC.h"

namespace vask {

/// Shows a quest, without a word.
class NPC_Quest : public NPC {
public:
    QuestSet questSet;

    DERIVED_FIELDS(NPC, questSet)

private:
    void HitedHero() override;
    void TalkCallBack() override;
};

}  // namespace vask
