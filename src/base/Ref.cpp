/*
 * Frees the shared life record once its last holder has released it.
 */
#include "base/Ref.h"

namespace vask {

void Tracked::Free(Life* life) {
    delete life;
}

}  // namespace vask
