/*
 * Turns the hero away for too few dark coins or for no gold, in that order; otherwise the result
 * of `GambleGold` picks the talk.
 */
#include "world/npc/gambles/NPC_Ura_Gold.h"

#include "base/math/Random.h"
#include "model/people/Gambles.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

const TalkSet* NPC_Ura_Gold::Refusal() const {
    if (count(Material::DarkCoin) < kGoldGambleStake) return &noDarkCoinTalk;
    return CurrentSlot().gold() <= 0 ? &cannotTalk : nullptr;
}

void NPC_Ura_Gold::Gamble() {
    Say(GambleGold(GameRandom::Get()) ? trueTalk : falseTalk);
    Play(SystemSound::Purchase);
}

}  // namespace vask
