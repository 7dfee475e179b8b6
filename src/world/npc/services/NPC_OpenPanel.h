#pragma once

#include "world/npc/NPC_Normal.h"
#include "world/npc/services/OpenPanelType.h"

namespace vask {

/// Someone whose talk leads to a screen.
class NPC_OpenPanel : public NPC_Normal {
public:
    OpenPanelType panelType = OpenPanelType::buki;

    DERIVED_FIELDS(NPC_Normal, panelType)

private:
    void TalkCallBack() override;
    void TellPetCount();
    void AskForReview();
};

}  // namespace vask
