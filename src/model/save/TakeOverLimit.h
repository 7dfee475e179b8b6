#pragma once

#include "model/save/SaveData.h"

namespace vask {

/// A save may be handed over once a server day.
inline int TakeOversLeft(const SaveData& save, int today) {
    return save.beforeTransfarDay < today ? 1 : 0;
}

}  // namespace vask
