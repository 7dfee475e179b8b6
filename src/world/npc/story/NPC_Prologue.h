#pragma once

#include "shell/panel/Panel.h"
#include "world/npc/NPC_Normal.h"

namespace vask {

/// Leads a new hero to the choice of his attribute.
class NPC_Prologue : public NPC_Normal {
public:
    Ref<Panel> attributeDecidePanel;

    DERIVED_FIELDS(NPC_Normal, attributeDecidePanel)

private:
    void TalkCallBack() override {
        NPC::TalkCallBack();
        if (!attributeDecidePanel) return LogError("{}: there is no choice to open", object().Path());
        attributeDecidePanel->PanelInit();
    }
};

}  // namespace vask
