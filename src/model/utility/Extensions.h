#pragma once

#include "base/math/Random.h"

namespace vask::Extensions {

/// Shuffles a list in place with the game's own generator.
template <class List>
void Shuffle(List& list) {
    GameRandom::Get().Shuffle(list);
}

}  // namespace vask::Extensions
