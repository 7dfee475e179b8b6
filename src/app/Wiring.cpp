#include "app/Wiring.h"

namespace vask {

Wiring::Wiring() {}

}  // namespace vask
