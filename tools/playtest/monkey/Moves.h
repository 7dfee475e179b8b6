#pragma once

#include <set>
#include <string>

#include "base/Result.h"
#include "base/math/Random.h"

namespace vask {

class Driver;

/// What a restless player does with one finger, chosen by a seeded roll: mostly taps on what can be pressed now,
/// also taps anywhere, drags, holds, pushes of the joystick, walks to the map's exits and things, typing and the back
/// key. It never presses what would end the run or reach beyond the game.
class Moves {
public:
    explicit Moves(uint64_t seed) : random_(seed) {}

    /// Makes one move, and says in `done` what it was, so that a failure can be told.
    Status MakeOne(Driver& driver, std::string& done);

private:
    Status TapButton(Driver& driver, std::string& done, float seconds);
    Status TouchAnywhere(Driver& driver, std::string& done);
    Status DragAnywhere(Driver& driver, std::string& done);
    Status PushStick(Driver& driver, std::string& done);
    Status WalkSomewhere(Driver& driver, std::string& done);
    Status TypeSomething(Driver& driver, std::string& done);
    /// Reads and backs out of what is open, as far as a few tries take it.
    Status BackOut(Driver& driver);

    Random random_;
    std::set<std::string> seen_;  ///< The scenes that the run has been in.
};

}  // namespace vask
