/*
 * Puts refusal, offer and question in order, and saves only after a yes, when `Gamble` has settled
 * the wager.
 */
#include "world/npc/gambles/Gambler.h"

#include "model/save/Current.h"

namespace vask {

void Gambler::HitedHero() {
    NPC::HitedHero();
    if (const TalkSet* refusal = Refusal()) return Say(*refusal);
    Say(enableTalk);
    AwaitYes([this] {
        Gamble();
        SaveData::Save();
    });
}

}  // namespace vask
