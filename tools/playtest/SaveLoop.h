#pragma once

#include "base/Result.h"

namespace vask {

class Driver;

/// Saves over and over as play does, with a count in the save that goes up by one each time, until the process is
/// killed. Prints on standard output a line with the count that it found at the start, and then a line with each count
/// once its write has finished. Ends only on a failure.
Status SaveOverAndOver(Driver& driver);

}  // namespace vask
