#pragma once

#include "shell/panel/Panel.h"

namespace vask {

class ArenaSpawner;
class ArenaTeamContent;
class Label;

/// Shows the team that won, pays the bet, and leads back to the castle.
class ArenaResult final : public Panel {
public:
    Ref<Label> getAmountText;

    void PanelInit(const ArenaSpawner& arenaSpawner);

private:
    using Panel::PanelInit;
};

}  // namespace vask
