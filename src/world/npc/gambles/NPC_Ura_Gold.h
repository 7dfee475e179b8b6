#pragma once

#include "world/npc/gambles/Gambler.h"

namespace vask {

/// Offers double or nothing on all the hero's gold.
class NPC_Ura_Gold : public Gambler {
private:
    const TalkSet* Refusal() const override;
    void Gamble() override;
};

}  // namespace vask
