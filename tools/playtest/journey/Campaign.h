#pragma once

#include "base/Result.h"
#include "playtest/journey/Journey.h"

namespace vask {

class Driver;
class Lessons;
class Pace;

/// From home, through the region of that rank and past its boss, and home again. It prints how long that took. A
/// newcomer keeps what he has been told from one rank to the next.
Status WinRank(Driver& driver, int rank, Pace& pace, Player player, Lessons& lessons);

}  // namespace vask
