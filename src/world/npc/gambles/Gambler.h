#pragma once

#include "world/npc/NPC.h"

namespace vask {

/// Someone who offers a wager for dark coins.
class Gambler : public NPC {
public:
    TalkSet enableTalk;  ///< The offer, in one page.
    TalkSet cannotTalk;
    TalkSet noDarkCoinTalk;
    TalkSet trueTalk;
    TalkSet falseTalk;
    TalkSet maxTalk;

    DERIVED_FIELDS(NPC, enableTalk, cannotTalk, noDarkCoinTalk, trueTalk, falseTalk, maxTalk)

private:
    /// Why there is no game; null when there is one.
    virtual const TalkSet* Refusal() const = 0;
    virtual void Gamble() = 0;

    void HitedHero() final;
};

}  // namespace vask
