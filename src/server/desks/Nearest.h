#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vask {

/// Leaves the `count` opponents whose rank is nearest to `rank`, nearest first.
template <class Opponent>
void KeepNearest(std::vector<Opponent>& opponents, int Opponent::*rankOf, int rank, size_t count) {
    std::ranges::stable_sort(opponents, {}, [&](const Opponent& one) { return std::abs(int64_t{one.*rankOf} - rank); });
    if (opponents.size() > count) opponents.resize(count);
}

}  // namespace vask
