#pragma once

#include <vector>

#include "world/npc/NPC.h"

namespace vask {

/// Shows the hidden people below it whose story rank has come.
class NPC_RankCheker : public Component {
public:
    const std::vector<Ref<NPC>>& GetNPCList() const { return npcList; }

private:
    void OnStart() override {
        for (NPC* npc : object().GetAllBelow<NPC>()) {
            npcList.emplace_back(npc);
            npc->EnableCheck();
        }
    }

    std::vector<Ref<NPC>> npcList;
};

}  // namespace vask
