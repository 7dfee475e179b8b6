#pragma once

#include "base/Result.h"

// What must hold of the screen once it has settled. Each fails saying what it found.

namespace vask {

/// The field is never held still with nothing open that holds it: no screen, window, dialog or opening chest.
Status CheckFrozenHasCause();

/// No loading cover, change-of-map fade or touch guard is left over the screen, and no closed screen is left shown.
Status CheckNoOverlayLeft();

/// Each entry of the back-key stack closes a screen that is open, and each open screen has its entry.
Status CheckBackKeyStack();

}  // namespace vask
