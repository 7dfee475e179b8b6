#pragma once

#include "base/Global.h"
#include "model/save/Current.h"

namespace vask {

/// Who may enter the arena's lobby.
struct ArenaAdmission {
    /// For the lobby to keep true while it holds drawn teams, whose play is already spent.
    static inline Global<bool> areTeamsWaiting{false};

    static bool IsOpen() { return areTeamsWaiting || CurrentSlot().arenaPlayLimitCount > 0; }
};

}  // namespace vask
