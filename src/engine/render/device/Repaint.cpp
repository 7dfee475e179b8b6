#include "engine/render/device/Repaint.h"

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

/// For what the loops below call: a clone for another processor cannot call out to the plain one for each pixel.
#define VASK_INLINED [[gnu::always_inline]] inline

#ifdef __x86_64__
/// The loops that run over each pixel, built twice, the wider build chosen when the game starts on a processor that
/// has it.
#define VASK_FOR_EACH_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define VASK_FOR_EACH_PROCESSOR
#endif

// The wide vectors below never cross a call: every function that takes or returns them is inlined.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace vask {
namespace {

/// The four channels of a pixel, or a weighted sum of pixels with their colours multiplied by their alphas (the
/// alpha channel holding the sum of the weighted alphas).
using Channels = float __attribute__((vector_size(16)));
/// Two pixels side by side, which the wider processors work on at once.
using Pair = float __attribute__((vector_size(32)));
using PairInts = int32_t __attribute__((vector_size(32)));
using PairBytes = uint8_t __attribute__((vector_size(8)));
using Ints = int32_t __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));

VASK_INLINED Pair Join(Channels left, Channels right) {
    return __builtin_shufflevector(left, right, 0, 1, 2, 3, 4, 5, 6, 7);
}

VASK_INLINED Pair Load(const Channels* left) {
    Pair pair;
    std::memcpy(&pair, left, sizeof pair);
    return pair;
}

VASK_INLINED void Store(Pair pair, Channels* left) {
    std::memcpy(static_cast<void*>(left), &pair, sizeof pair);
}

/// Two pixels as floats.
VASK_INLINED Pair Spread(const Pixel* pixels) {
#ifdef __SSE2__
    // Widened by hand: the compiler's own way converts one byte at a time.
    const __m128i zero = _mm_setzero_si128();
    const __m128i halves = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), zero);
    return Join(reinterpret_cast<Channels>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(halves, zero))),
                reinterpret_cast<Channels>(_mm_cvtepi32_ps(_mm_unpackhi_epi16(halves, zero))));
#else
    PairBytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Pair);
#endif
}

/// Two pixels weighted by their alphas, so that clear pixels lend no colour, and by `weight`.
VASK_INLINED Pair Weighted(const Pixel* pixels, float weight) {
    const Pair channels = Spread(pixels);
    const Pair alphaWeight = weight * __builtin_shufflevector(channels, channels, 3, 3, 3, 3, 7, 7, 7, 7);
    const Pair ones = Pair{} + 1;
    return __builtin_shufflevector(channels, ones, 0, 1, 2, 8, 4, 5, 6, 8) * alphaWeight;
}

/// Two pixels of channels from 0 to 255, a channel to a lane of 16 bits.
VASK_INLINED Words Narrowed(PairInts channels) {
#ifdef __SSE2__
    const Ints left = __builtin_shufflevector(channels, channels, 0, 1, 2, 3);
    const Ints right = __builtin_shufflevector(channels, channels, 4, 5, 6, 7);
    return reinterpret_cast<Words>(_mm_packs_epi32(reinterpret_cast<__m128i>(left), reinterpret_cast<__m128i>(right)));
#else
    return __builtin_convertvector(channels, Words);
#endif
}

VASK_INLINED void Store(Words channels, Pixel* to) {
#ifdef __SSE2__
    // The compiler's own way goes through memory, and stalls the loads that follow.
    const __m128i words = reinterpret_cast<__m128i>(channels);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(words, words));
#else
    const PairBytes bytes = __builtin_convertvector(channels, PairBytes);
    std::memcpy(static_cast<void*>(to), &bytes, sizeof bytes);
#endif
}

/// A tint for two pixels at once.
VASK_INLINED Words Spread(Pixel tint) {
    return Words{tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a};
}

/// Divides the colours by the alpha, rounds, and tints as `Tinted` does, whose products fit in 16 bits.
VASK_INLINED void ToPixels(Pair blend, Words tint, Pixel* to) {
    const Pair alpha = __builtin_shufflevector(blend, blend, 3, 3, 3, 3, 7, 7, 7, 7);
    const PairInts isSeen = alpha >= 0.5f;
    const Pair perAlpha = 1 / (isSeen ? alpha : Pair{} + 1);
    const Pair colour = __builtin_shufflevector(blend * perAlpha, blend, 0, 1, 2, 11, 4, 5, 6, 15);
    // Never negative, so truncating after adding a half rounds.
    const Words rounded = Narrowed(__builtin_convertvector(colour + 0.5f, PairInts) & isSeen);
    Store(static_cast<Words>((rounded * tint + 255) >> 8), to);
}

/// For each new pixel along one axis, the old pixels that it covers and by how much. Every new pixel has as many
/// taps, on old pixels side by side, those that it needs fewer of weighing nothing, so that the loop over them has a
/// length known ahead.
class Taps {
public:
    Taps(int oldLength, int newLength, int firstWanted, int wantedCount, bool isFlipped) {
        const double step = static_cast<double>(oldLength) / newLength;
        const double reach = std::max(step, 1.0) / 2;
        std::vector<size_t> starts{0};
        std::vector<Tap> taps;
        for (int i = firstWanted; i < firstWanted + wantedCount; ++i) {
            const double centre = ((isFlipped ? newLength - 1 - i : i) + 0.5) * step;
            AddPixel(std::max(centre - reach, 0.0), std::min<double>(centre + reach, oldLength), taps);
            starts.push_back(taps.size());
        }
        if (wantedCount % 2 == 1) {
            // A partner for the last pixel, so that pixels can be worked on in pairs.
            const std::vector<Tap> last(taps.begin() + static_cast<ptrdiff_t>(starts[starts.size() - 2]), taps.end());
            taps.insert(taps.end(), last.begin(), last.end());
            starts.push_back(taps.size());
        }
        Pad(starts, taps);
    }

    /// How many taps each new pixel has.
    int count() const { return count_; }
    /// The first and last old pixel that any tap reads.
    int first() const { return first_; }
    int last() const { return last_; }
    const int* indices(int pixel) const { return &indices_[static_cast<size_t>(pixel) * count_]; }
    const float* weights(int pixel) const { return &weights_[static_cast<size_t>(pixel) * count_]; }
    /// When each pixel has two taps: the weight of its first tap four times, then that of its second.
    const Pair& spreadWeights(int pixel) const { return spreadWeights_[pixel]; }

private:
    struct Tap {
        int index;
        float weight;
    };

    static void AddPixel(double from, double to, std::vector<Tap>& taps) {
        for (int index = static_cast<int>(from); index < to; ++index) {
            const double covered = std::min<double>(to, index + 1) - std::max<double>(from, index);
            taps.push_back({index, static_cast<float>(covered / (to - from))});
        }
    }

    /// Widens the taps of each pixel, with taps that weigh nothing, to a run of as many as the most that any pixel has,
    /// all within the old pixels that some pixel covers. Adding nothing leaves every sum as it was.
    void Pad(const std::vector<size_t>& starts, const std::vector<Tap>& taps) {
        first_ = taps.empty() ? 0 : taps.front().index;
        last_ = first_;
        for (const Tap& tap : taps) {
            first_ = std::min(first_, tap.index);
            last_ = std::max(last_, tap.index);
        }
        for (size_t pixel = 0; pixel + 1 < starts.size(); ++pixel) {
            count_ = std::max(count_, static_cast<int>(starts[pixel + 1] - starts[pixel]));
        }
        for (size_t pixel = 0; pixel + 1 < starts.size(); ++pixel) {
            const Tap* real = &taps[starts[pixel]];
            const int realCount = static_cast<int>(starts[pixel + 1] - starts[pixel]);
            const int start = std::max(first_, std::min(real->index, last_ - count_ + 1));
            for (int index = start; index < start + count_; ++index) {
                const int which = index - real->index;
                indices_.push_back(index);
                weights_.push_back(which >= 0 && which < realCount ? real[which].weight : 0);
            }
            if (count_ == 2) {
                const float* weights = &weights_[weights_.size() - 2];
                spreadWeights_.push_back(Pair{weights[0], weights[0], weights[0], weights[0], weights[1], weights[1],
                                              weights[1], weights[1]});
            }
        }
    }

    int count_ = 0;
    int first_ = 0;
    int last_ = 0;
    std::vector<int> indices_;
    std::vector<float> weights_;
    std::vector<Pair> spreadWeights_;
};

/// Sums the rows that new row `y` covers, for the old columns from `columns.first()` to `columns.last()`, and one
/// more when that makes an odd number: the line has room for it, and the picture is read no further than the source.
VASK_FOR_EACH_PROCESSOR void BlendRows(PixelView picture, const PixelRect& source, const Taps& rows, int y,
                                       const Taps& columns, std::vector<Channels>& line) {
    const int first = columns.first();
    const int width = columns.last() - first + 1;
    line.assign(width + 1, Channels{});
    for (int tap = 0; tap < rows.count(); ++tap) {
        const float weight = rows.weights(y)[tap];
        if (weight == 0) continue;
        const Pixel* from = picture.row(source.y + rows.indices(y)[tap]) + source.x + first;
        Channels* to = line.data();
        int x = 0;
        for (; x + 1 < width; x += 2) Store(Load(to + x) + Weighted(from + x, weight), to + x);
        if (x < width) {
            const Pixel last[2] = {from[x], {}};
            Store(Load(to + x) + Weighted(last, weight), to + x);
        }
    }
}

/// The blend of new pixels `x` and `x + 1`, from `kCount` taps each, or `count` when that is 0.
template <int kCount>
VASK_INLINED Pair BlendPair(const Channels* line, const Taps& columns, int x, int count) {
    if constexpr (kCount > 0) count = kCount;
    const int* leftIndices = columns.indices(x);
    const int* rightIndices = leftIndices + count;
    const float* leftWeights = columns.weights(x);
    const float* rightWeights = leftWeights + count;
    Pair blend{};
    for (int tap = 0; tap < count; ++tap) {
        const float left = leftWeights[tap];
        const float right = rightWeights[tap];
        blend += Join(line[leftIndices[tap]], line[rightIndices[tap]]) *
                 Pair{left, left, left, left, right, right, right, right};
    }
    return blend;
}

/// The blend of new pixels `x` and `x + 1`, from two taps each: both taps of a pixel are loaded at once.
template <>
VASK_INLINED Pair BlendPair<2>(const Channels* line, const Taps& columns, int x, int) {
    const Pair left = Load(line + columns.indices(x)[0]) * columns.spreadWeights(x);
    const Pair right = Load(line + columns.indices(x + 1)[0]) * columns.spreadWeights(x + 1);
    return __builtin_shufflevector(left, right, 0, 1, 2, 3, 8, 9, 10, 11) +
           __builtin_shufflevector(left, right, 4, 5, 6, 7, 12, 13, 14, 15);
}

/// Sums the columns of `line` that each new pixel covers, and tints the result.
template <int kCount>
VASK_INLINED void BlendColumns(const Channels* line, const Taps& columns, Words tint, Pixel* to, int width) {
    int x = 0;
    for (; x + 1 < width; x += 2) ToPixels(BlendPair<kCount>(line, columns, x, columns.count()), tint, to + x);
    if (x < width) {
        Pixel last[2];
        ToPixels(BlendPair<kCount>(line, columns, x, columns.count()), tint, last);
        to[x] = last[0];
    }
}

VASK_FOR_EACH_PROCESSOR void BlendColumns(const std::vector<Channels>& line, const Taps& columns, Pixel tint, Pixel* to,
                                          int width) {
    const Words spreadTint = Spread(tint);
    const Channels* from = line.data() - columns.first();
    switch (columns.count()) {
        case 1:
            return BlendColumns<1>(from, columns, spreadTint, to, width);
        case 2:
            return BlendColumns<2>(from, columns, spreadTint, to, width);
        case 3:
            return BlendColumns<3>(from, columns, spreadTint, to, width);
        case 4:
            return BlendColumns<4>(from, columns, spreadTint, to, width);
        default:
            return BlendColumns<0>(from, columns, spreadTint, to, width);
    }
}

Bitmap Scale(PixelView picture, const Recipe& recipe) {
    const PixelRect& wanted = recipe.wanted;
    const Taps columns(recipe.source.w, recipe.width, wanted.x, wanted.w, recipe.flipX);
    const Taps rows(recipe.source.h, recipe.height, wanted.y, wanted.h, recipe.flipY);

    if (wanted.isEmpty()) return Bitmap(wanted.w, wanted.h);
    Bitmap result;
    result.width = wanted.w;
    result.height = wanted.h;
    // Row by row, since filling the whole picture first, a pixel at a time, costs more than copying each row.
    result.pixels.reserve(static_cast<size_t>(wanted.w) * wanted.h);
    std::vector<Channels> line;
    std::vector<Pixel> row(wanted.w);
    for (int y = 0; y < wanted.h; ++y) {
        BlendRows(picture, recipe.source, rows, y, columns, line);
        BlendColumns(line, columns, recipe.tint, row.data(), wanted.w);
        result.pixels.insert(result.pixels.end(), row.begin(), row.end());
    }
    return result;
}

Bitmap Copy(PixelView picture, const Recipe& recipe) {
    const PixelRect& source = recipe.source;
    const PixelRect& wanted = recipe.wanted;
    const int left = source.x + (recipe.flipX ? source.w - wanted.x - wanted.w : wanted.x);

    Bitmap result(wanted.w, wanted.h);
    for (int y = 0; y < wanted.h; ++y) {
        const int row = recipe.flipY ? source.h - 1 - (wanted.y + y) : wanted.y + y;
        const Pixel* from = picture.row(source.y + row) + left;
        if (recipe.flipX) {
            std::reverse_copy(from, from + wanted.w, &result.at(0, y));
        } else {
            std::copy_n(from, wanted.w, &result.at(0, y));
        }
    }
    return result;
}

}  // namespace

Bitmap Repaint(PixelView picture, const Recipe& recipe) {
    if (recipe.isScaled()) return Scale(picture, recipe);
    Bitmap result = Copy(picture, recipe);
    if (recipe.isTinted()) {
        for (Pixel& pixel : result.pixels) pixel = Tinted(pixel, recipe.tint);
    }
    return result;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    const auto multiply = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 255) >> 8); };
    return {multiply(pixel.b, tint.b), multiply(pixel.g, tint.g), multiply(pixel.r, tint.r), multiply(pixel.a, tint.a)};
}

bool IsOneColour(PixelView picture, const PixelRect& area) {
    const Pixel colour = picture.row(area.y)[area.x];
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Pixel* row = picture.row(y) + area.x;
        if (std::count(row, row + area.w, colour) != area.w) return false;
    }
    return true;
}

}  // namespace vask
