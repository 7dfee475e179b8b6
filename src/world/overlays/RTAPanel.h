#pragma once

#include <array>
#include <vector>

#include "shell/panel/Panel.h"

namespace vask {

class RTARankingContent;

/// The speed run: when each of the story's bosses fell, in this run and at best.
class RTAPanel : public Panel {
public:
    /// The species of the bosses of ranks 1 to 7.
    static constexpr std::array BOSS_NUMBER_LIST{10, 30, 51, 71, 91, 111, 132};

    std::vector<Ref<RTARankingContent>> rankingContentPrefab;

    FIELDS(rankingContentPrefab)
    OPERATIONS(PanelInit, SelfClose, ReStartRTA)

    void PanelInit() override;
    void ReStartRTA();
};

}  // namespace vask
