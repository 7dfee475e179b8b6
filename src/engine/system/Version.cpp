/*
 * Gives the version text that the macro VASK_VERSION holds.
 */
#include "engine/system/Version.h"

namespace vask {

std::string_view ApplicationVersion() {
    return VASK_VERSION;
}

}  // namespace vask
