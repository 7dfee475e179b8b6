#include "engine/text/GlyphMask.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vask {
namespace {

constexpr int kFull = 255;

/// Raises each of `count` pixels of `to` to what its partner in `from` lends it through one point of the brush: the
/// partner's coverage plus `lift`, within 0 and 255, and nothing from a partner that the glyph does not touch.
void Lend(const uint8_t* from, uint8_t* to, int count, int lift) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i raise = _mm_set1_epi8(static_cast<char>(std::max(lift, 0)));
    const __m128i lower = _mm_set1_epi8(static_cast<char>(std::max(-lift, 0)));
    for (; x + 16 <= count; x += 16) {
        const __m128i coverage = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i untouched = _mm_cmpeq_epi8(coverage, zero);
        const __m128i lent = _mm_andnot_si128(untouched, _mm_subs_epu8(_mm_adds_epu8(coverage, raise), lower));
        __m128i* target = reinterpret_cast<__m128i*>(to + x);
        _mm_storeu_si128(target, _mm_max_epu8(_mm_loadu_si128(target), lent));
    }
#endif
    for (; x < count; ++x) {
        if (from[x] == 0) continue;
        to[x] = static_cast<uint8_t>(std::max<int>(to[x], std::clamp(from[x] + lift, 0, kFull)));
    }
}

}  // namespace

GlyphMask GlyphMask::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));

    // Every covered pixel stamps a round brush about itself, which adds to its coverage by how far each point of the
    // brush lies within the radius, and each pixel keeps the most that any stamp gives it. Point by point of the brush,
    // that is the whole glyph shifted and lifted at once.
    GlyphMask grown{left - reach, top - reach, width + 2 * reach, height + 2 * reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int lift = static_cast<int>((radius - std::hypot(dx, dy)) * kFull);
            if (lift <= -kFull) continue;
            for (int y = 0; y < height; ++y) {
                uint8_t* row = &grown.coverage[static_cast<size_t>(y + reach + dy) * grown.width + reach + dx];
                Lend(&coverage[static_cast<size_t>(y) * width], row, width, std::min(lift, kFull));
            }
        }
    }
    return grown;
}

}  // namespace vask
