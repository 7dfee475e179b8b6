#include "app/Wiring.h"

namespace vask {

// One line a call: `LowerClass::signal.Connect(this, [] { HigherClass::Operation(); });`
Wiring::Wiring() {}

}  // namespace vask
