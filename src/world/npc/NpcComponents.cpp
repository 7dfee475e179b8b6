/*
 * Adds the component classes for people to the registry, each under a text key that equals its
 * class name. `NPC` and `Gambler` are not among them: they serve as bases, and `Gambler` is
 * abstract, since it leaves `Refusal` and `Gamble` to its kinds.
 */
#include "world/npc/NpcComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "world/npc/NPC_Normal.h"
#include "world/npc/NPC_RankCheker.h"
#include "world/npc/favours/NPC_Crystal.h"
#include "world/npc/favours/NPC_OpenPanel_BukiPresent_Kyoka.h"
#include "world/npc/gambles/NPC_Ura_Gold.h"
#include "world/npc/gambles/NPC_Ura_PetSengi.h"
#include "world/npc/services/NPC_EndRank.h"
#include "world/npc/services/NPC_OpenPanel.h"
#include "world/npc/services/NPC_OpenPanel_Souko.h"
#include "world/npc/services/NPC_Quest.h"
#include "world/npc/services/NPC_Trade.h"
#include "world/npc/services/ReviewCheck.h"
#include "world/npc/story/NPC_Cosmo.h"
#include "world/npc/story/NPC_EventFrag2.h"
#include "world/npc/story/NPC_EventFrag2_3.h"
#include "world/npc/story/NPC_Normal_EventFlag.h"
#include "world/npc/story/NPC_Prologue.h"

namespace vask {

// A new kind needs its header above and a line here. The keys are plain strings, apart from the
// C++ names: renaming a class does not change its key, and content that uses an old key would find
// nothing under it once the key is changed. Odd spellings in the keys therefore have to stay as
// they are.
void RegisterNpcComponents(ComponentRegistry& registry) {
    registry.Add<NPC_RankCheker>("NPC_RankCheker");
    registry.Add<NPC_Normal>("NPC_Normal");
    registry.Add<NPC_Cosmo>("NPC_Cosmo");
    registry.Add<NPC_Crystal>("NPC_Crystal");
    registry.Add<NPC_EndRank>("NPC_EndRank");
    registry.Add<NPC_Normal_EventFlag>("NPC_Normal_EventFlag");
    // This key and the next differ only in their ending, but stand for two separate classes.
    registry.Add<NPC_EventFrag2_3>("NPC_EventFrag2_3");
    registry.Add<NPC_EventFrag2>("NPC_EventFrag2");
    registry.Add<NPC_Prologue>("NPC_Prologue");
    registry.Add<NPC_OpenPanel_BukiPresent_Kyoka>("NPC_OpenPanel_BukiPresent_Kyoka");
    registry.Add<NPC_OpenPanel>("NPC_OpenPanel");
    registry.Add<NPC_OpenPanel_Souko>("NPC_OpenPanel_Souko");
    registry.Add<ReviewCheck>("ReviewCheck");
    registry.Add<NPC_Quest>("NPC_Quest");
    registry.Add<NPC_Trade>("NPC_Trade");
    registry.Add<NPC_Ura_Gold>("NPC_Ura_Gold");
    registry.Add<NPC_Ura_PetSengi>("NPC_Ura_PetSengi");
}

}  // namespace vask
