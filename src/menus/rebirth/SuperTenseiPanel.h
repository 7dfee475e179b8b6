#pragma once

#include "menus/rebirth/RebirthPanel.h"

namespace vask {

/// Super rebirth, which trades the highest level for more stat points at every level.
class SuperTenseiPanel final : public RebirthPanel {
private:
    RebirthState StateAt(int level) const override { return SuperRebirthStateAt(level); }
    std::string CountText() const override;
    std::string LevelNeededText() const override;
    std::string ClosedText(RebirthState state) const override;
    std::string Record() override;
};

}  // namespace vask
