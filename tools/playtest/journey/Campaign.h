#pragma once

#include "base/Result.h"

namespace vask {

class Driver;
class Pace;

/// From home, through the region of that rank and past its boss, and home again. It prints how long that took.
Status WinRank(Driver& driver, int rank, Pace& pace);

}  // namespace vask
