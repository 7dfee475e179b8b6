#include "engine/text/GlyphMask.h"

#include <algorithm>
#include <cmath>

namespace vask {
namespace {

constexpr int kFull = 255;

/// For each pixel of a square about a source pixel: what to add to the source's coverage to get its own.
std::vector<int> MakeBrush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
    return brush;
}

bool IsInterior(const GlyphMask& mask, int x, int y) {
    if (x == 0 || y == 0 || x == mask.width - 1 || y == mask.height - 1) return false;
    return (mask.At(x, y) & mask.At(x - 1, y) & mask.At(x + 1, y) & mask.At(x, y - 1) & mask.At(x, y + 1)) == kFull;
}

void Stamp(const int* brush, int side, int strength, uint8_t* corner, int pitch) {
    for (int y = 0; y < side; ++y, corner += pitch) {
        for (int x = 0; x < side; ++x)
            corner[x] = static_cast<uint8_t>(std::clamp<int>(*brush++ + strength, corner[x], kFull));
    }
}

}  // namespace

GlyphMask GlyphMask::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> brush = MakeBrush(radius, reach);

    GlyphMask grown{left - reach, top - reach, width + 2 * reach, height + 2 * reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* corner = &grown.coverage[y * grown.width + x];
            if (IsInterior(*this, x, y)) {
                corner[reach * grown.width + reach] = kFull;
            } else if (At(x, y) > 0) {
                Stamp(brush.data(), 2 * reach + 1, At(x, y), corner, grown.width);
            }
        }
    }
    return grown;
}

}  // namespace vask
