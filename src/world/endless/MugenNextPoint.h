#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The stairs of a cleared endless floor, which open its result screen.
class MugenNextPoint : public MapExit {
private:
    void OnHeroEnter() override;
};

}  // namespace vask
