#pragma once

#include <algorithm>

namespace vask {

/// Sorts accounts into groups of equal size by the number that each drew when the game was installed.
class UserSegmenter {
public:
    static constexpr int kMaxValue = 8192;

    /// From 0 to `divisions` - 1.
    static constexpr int GetSegment(int value, int divisions) {
        if (divisions <= 1) return 0;
        const float width = static_cast<float>(kMaxValue + 1) / static_cast<float>(divisions);
        const float segment = static_cast<float>(std::clamp(value, 0, kMaxValue)) / width;
        return std::min(static_cast<int>(segment), divisions - 1);
    }

    static constexpr int GetSegment4(int value) { return GetSegment(value, 4); }
    static constexpr int GetSegment8(int value) { return GetSegment(value, 8); }
    static constexpr int GetSegment16(int value) { return GetSegment(value, 16); }
    static constexpr int GetSegment32(int value) { return GetSegment(value, 32); }
    static constexpr int GetSegment64(int value) { return GetSegment(value, 64); }
};

}  // namespace vask
