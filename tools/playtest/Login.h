#pragma once

#include "base/Result.h"

// Two ways from the title into a slot. Both end when its first scene has started.

namespace vask {

class Driver;

/// By touch, giving consent if the game asks for it.
Status LogIn(Driver& driver, int slot);

/// Past the title's screens and the prologue, straight to the server's clock.
Status EnterSlot(Driver& driver, int slot);

}  // namespace vask
