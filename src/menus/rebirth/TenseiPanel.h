#pragma once

#include "menus/rebirth/RebirthPanel.h"

namespace vask {

/// Rebirth, which trades the hero's level for a higher cap.
class TenseiPanel final : public RebirthPanel {
private:
    RebirthState StateAt(int level) const override { return RebirthStateAt(level); }
    std::string CountText() const override;
    std::string LevelNeededText() const override;
    std::string ClosedText(RebirthState state) const override;
    std::string Record() override;
};

}  // namespace vask
