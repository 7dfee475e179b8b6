#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Service.h"
#include "base/math/Vec2.h"

namespace vask {

/// A fast generator (xoshiro256**) that yields the same numbers from the same seed on every machine and compiler.
/// It is predictable: secrets come from `SecureRandom.h`.
class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);

    /// 64 random bits.
    uint64_t Next();

    /// From 0 up to but not including 1.
    float Value();
    double DoubleValue();

    /// Between the two bounds, which may come in either order.
    float Range(float from, float to);

    /// From `from` up to (or down to) but not including `to`; `from` when the two are equal.
    int Range(int from, int to) { return static_cast<int>(Range(int64_t{from}, int64_t{to})); }
    int64_t Range(int64_t from, int64_t to);

    /// A position in a list of `count` elements; 0 for an empty one.
    size_t Index(size_t count) { return Below(count); }

    /// True with the given probability: never at 0, always at 1.
    bool Chance(double probability) { return DoubleValue() < probability; }

    /// A point of the disc of radius 1, every part of it equally likely.
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Index(list.size())];
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    uint64_t Below(uint64_t bound);

    uint64_t state_[4]{};
};

/// The generator behind every roll of the game, so that one seed decides a whole run: `GameRandom::Get().Range(0, 6)`.
class GameRandom : public Random, public Service<GameRandom> {
public:
    explicit GameRandom(uint64_t seed) : Random(seed) {}
};

}  // namespace vask
