#pragma once

#include "world/npc/gambles/Gambler.h"

namespace vask {

/// Offers the party's first pet one rebirth more, or one fewer.
class NPC_Ura_PetSengi : public Gambler {
private:
    const TalkSet* Refusal() const override;
    void Gamble() override;
};

}  // namespace vask
