/*
 * `HitedHero` goes straight to `TalkCallBack`, which hands this person's quest to the quest panel.
 */
#include "world/npc/services/NPC_Quest.h"

#include "shell/Shell.h"
#include "world/quest/QuestPanel.h"

namespace vask {

void NPC_Quest::HitedHero() {
    NPC::HitedHero();
    TalkCallBack();
}

void NPC_Quest::TalkCallBack() {
    NPC::TalkCallBack();
    Hub().QuestPanel->PanelInit(questSet);
}

}  // namespace vask
