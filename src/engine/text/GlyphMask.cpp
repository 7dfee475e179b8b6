#include "engine/text/GlyphMask.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vask {
namespace {

constexpr int kFull = 255;

/// Pixels worked on at once.
constexpr int kLanes = 16;

int RoundedUp(int count) {
    return (count + kLanes - 1) / kLanes * kLanes;
}

/// Raises each of `count` pixels of `to`, a whole number of lanes, to what its partner in `from` lends it through one
/// point of the brush: the partner's coverage plus `lift`, within 0 and 255, and nothing from a partner that the glyph
/// does not touch.
void Lend(const uint8_t* from, uint8_t* to, int count, int lift) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i raise = _mm_set1_epi8(static_cast<char>(std::max(lift, 0)));
    const __m128i lower = _mm_set1_epi8(static_cast<char>(std::max(-lift, 0)));
    for (int x = 0; x < count; x += kLanes) {
        const __m128i coverage = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i untouched = _mm_cmpeq_epi8(coverage, zero);
        const __m128i lent = _mm_andnot_si128(untouched, _mm_subs_epu8(_mm_adds_epu8(coverage, raise), lower));
        __m128i* target = reinterpret_cast<__m128i*>(to + x);
        _mm_storeu_si128(target, _mm_max_epu8(_mm_loadu_si128(target), lent));
    }
#else
    for (int x = 0; x < count; ++x) {
        if (from[x] == 0) continue;
        to[x] = static_cast<uint8_t>(std::max<int>(to[x], std::clamp(from[x] + lift, 0, kFull)));
    }
#endif
}

}  // namespace

GlyphMask GlyphMask::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));

    // Every covered pixel stamps a round brush about itself, which adds to its coverage by how far each point of the
    // brush lies within the radius, and each pixel keeps the most that any stamp gives it. Point by point of the brush,
    // that is the whole glyph shifted and lifted at once.
    GlyphMask grown{left - reach, top - reach, width + 2 * reach, height + 2 * reach};

    // Both are worked on in rows padded to whole lanes: the padding of the glyph is clear and lends nothing.
    const int pitch = RoundedUp(width);
    const int grownPitch = RoundedUp(pitch + 2 * reach);
    std::vector<uint8_t> padded(static_cast<size_t>(pitch) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&coverage[static_cast<size_t>(y) * width], width, &padded[static_cast<size_t>(y) * pitch]);
    std::vector<uint8_t> lent(static_cast<size_t>(grownPitch) * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int lift = static_cast<int>((radius - std::hypot(dx, dy)) * kFull);
            if (lift <= -kFull) continue;
            for (int y = 0; y < height; ++y) {
                uint8_t* row = &lent[static_cast<size_t>(y + reach + dy) * grownPitch + reach + dx];
                Lend(&padded[static_cast<size_t>(y) * pitch], row, pitch, std::min(lift, kFull));
            }
        }
    }
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int y = 0; y < grown.height; ++y) {
        std::copy_n(&lent[static_cast<size_t>(y) * grownPitch], grown.width,
                    &grown.coverage[static_cast<size_t>(y) * grown.width]);
    }
    return grown;
}

}  // namespace vask
