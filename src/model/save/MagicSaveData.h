#pragma once

#include "base/Fields.h"

namespace vask {

/// Whether a slot has learnt one magic.
struct MagicSaveData {
    int getBoolInt = 0;  ///< 1 when learnt.

    FIELDS(getBoolInt)
};

}  // namespace vask
