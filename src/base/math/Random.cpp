#include "base/math/Random.h"

#include <bit>

namespace vask {

void Random::Seed(uint64_t seed) {
    // SplitMix64 spreads the seed over the state, so that neighbouring seeds give unrelated runs.
    for (uint64_t& word : state_) {
        word = seed += 0x9e3779b97f4a7c15;
        word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9;
        word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
        word ^= word >> 31;
    }
}

uint64_t Random::Next() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

double Random::DoubleValue() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

float Random::Range(float from, float to) {
    return static_cast<float>(from + (double{to} - from) * Value());
}

int64_t Random::Range(int64_t from, int64_t to) {
    // Unsigned, because the distance between two signed bounds need not fit a signed number.
    const auto start = static_cast<uint64_t>(from);
    const auto end = static_cast<uint64_t>(to);
    return static_cast<int64_t>(from <= to ? start + Below(end - start) : start - Below(start - end));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

uint64_t Random::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // Keeping the first 2^64 mod bound values would favour small results.
    const uint64_t surplus = -bound % bound;
    uint64_t bits = Next();
    while (bits < surplus) bits = Next();
    return bits % bound;
}

}  // namespace vask
