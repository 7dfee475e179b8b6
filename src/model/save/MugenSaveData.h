#pragma once

#include "base/Fields.h"

namespace vask {

/// The record of one stage of the endless dungeon.
struct MugenSaveData {
    float bestTime = 0;  ///< Seconds; 0 until the stage is cleared.
    int clearCount = 0;

    FIELDS(bestTime, clearCount)
};

}  // namespace vask
