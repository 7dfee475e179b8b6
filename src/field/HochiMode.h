#pragma once

#include "base/Global.h"

namespace vask {

/// The idle mode, in which the fight goes on without its sounds, numbers and flashes.
struct HochiMode {
    static inline Global<bool> isHochi{false};
};

}  // namespace vask
