#pragma once

#include "arena/lobby/ArenaTeamContent.h"
#include "shell/panel/Panel.h"

namespace vask {

class ArenaSpawner;

/// Shows the team that won, pays the bet, and leads back to the castle.
class ArenaResult final : public Panel {
public:
    Ref<ArenaTeamContent> arenaTeamContent;
    Ref<Label> getAmountText;

    FIELDS(arenaTeamContent, getAmountText)
    OPERATIONS(SelfClose)

    void PanelInit(ArenaSpawner& arenaSpawner);
    void SelfClose() override;

private:
    using Panel::PanelInit;

    Ref<ArenaSpawner> spawner_;
};

}  // namespace vask
