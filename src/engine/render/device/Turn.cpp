#include "engine/render/device/Turn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// Positions in the picture are in 1/65536 of a pixel; blending weights between pixels in 1/128.
constexpr int kPositionBits = 16;
constexpr int kWeightBits = 7;
constexpr uint16_t kWeightOne = 1 << kWeightBits;

/// Two pixels side by side, a channel to a lane: blue, green, red and alpha of the left one, then of the right.
using Pair = uint16_t __attribute__((vector_size(16)));
using PairBytes = uint8_t __attribute__((vector_size(8)));

constexpr uint64_t kTwoAlphas = 0xFF000000'FF000000;

/// The two pixels with each colour multiplied by its alpha, and the alphas kept as they are.
Pair Premultiplied(uint64_t pixels) {
    PairBytes bytes;
    std::memcpy(&bytes, &pixels, sizeof bytes);
    Pair pair = __builtin_convertvector(bytes, Pair);
    if ((pixels & kTwoAlphas) == kTwoAlphas) return pair;
    const Pair alphas = __builtin_shufflevector(pair, pair, 3, 3, 3, 3, 7, 7, 7, 7);
    constexpr Pair kAlphaLanes{0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    return DividedBy255((pair | kAlphaLanes) * alphas);
}

/// Reads a picture as if it were surrounded by clear pixels.
class Sampler {
public:
    Sampler(PixelView picture, int width, int height) : picture_(picture), width_(width), height_(height) {}

    /// Two neighbours in a row, clear where they lie outside the picture.
    uint64_t PairAt(int x, int y) const {
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(height_)) return 0;
        const Pixel* row = picture_.row(y);
        if (x >= 0 && x + 1 < width_) {
            uint64_t pair = 0;
            std::memcpy(&pair, row + x, sizeof pair);
            return pair;
        }
        const auto at = [&](int column) -> uint64_t {
            if (static_cast<unsigned>(column) >= static_cast<unsigned>(width_)) return 0;
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + column, sizeof pixel);
            return pixel;
        };
        return at(x) | at(x + 1) << 32;
    }

private:
    PixelView picture_;
    int width_;
    int height_;
};

/// Lays the picture between its pixels at `u`, `v`, in fixed point from the centre of its first pixel, over a pixel
/// of the screen.
void Blend(Pixel& under, const Sampler& sampler, int32_t u, int32_t v, uint16_t opacity) {
    const int x = u >> kPositionBits;
    const int y = v >> kPositionBits;
    const uint64_t above = sampler.PairAt(x, y);
    const uint64_t below = sampler.PairAt(x, y + 1);
    if (((above | below) & kTwoAlphas) == 0) return;

    const auto right = static_cast<uint16_t>((u >> (kPositionBits - kWeightBits)) & (kWeightOne - 1));
    const auto down = static_cast<uint16_t>((v >> (kPositionBits - kWeightBits)) & (kWeightOne - 1));
    constexpr uint16_t kHalf = kWeightOne / 2;
    const auto upper = static_cast<uint16_t>(kWeightOne - down);
    const Pair column = (Premultiplied(above) * upper + Premultiplied(below) * down + kHalf) >> kWeightBits;
    const Pair left = __builtin_shufflevector(column, column, 0, 1, 2, 3, 0, 1, 2, 3);
    const Pair across = __builtin_shufflevector(column, column, 4, 5, 6, 7, 4, 5, 6, 7);
    const auto leftward = static_cast<uint16_t>(kWeightOne - right);
    Pair over = (left * leftward + across * right + kHalf) >> kWeightBits;
    if (opacity < 255) over = DividedBy255(over * opacity);

    uint32_t screen = 0;
    std::memcpy(&screen, &under, sizeof screen);
    if (over[3] < 255) {
        PairBytes bytes{};
        std::memcpy(&bytes, &screen, sizeof screen);
        const auto kept = static_cast<uint16_t>(255 - over[3]);
        over += DividedBy255(__builtin_convertvector(bytes, Pair) * kept);
        over = over > 255 ? 255 : over;
    }
    const PairBytes out = __builtin_convertvector(over, PairBytes);
    uint32_t blended = 0;
    std::memcpy(&blended, &out, sizeof blended);
    blended = (blended & 0x00FFFFFF) | (screen & 0xFF000000);
    std::memcpy(static_cast<void*>(&under), &blended, sizeof blended);
}

/// The smallest rectangle that holds the picture once turned.
PixelRect Bounds(const Turning& turning, float cosine, float sine) {
    const float corners[4][2] = {{0, 0},
                                 {static_cast<float>(turning.area.w), 0},
                                 {0, static_cast<float>(turning.area.h)},
                                 {static_cast<float>(turning.area.w), static_cast<float>(turning.area.h)}};
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const auto& [x, y] : corners) {
        const float dx = x - turning.pivot.x;
        const float dy = y - turning.pivot.y;
        // Anticlockwise on a screen whose y runs down.
        const float turnedX = dx * cosine + dy * sine;
        const float turnedY = -dx * sine + dy * cosine;
        left = std::min(left, turnedX);
        right = std::max(right, turnedX);
        top = std::min(top, turnedY);
        bottom = std::max(bottom, turnedY);
    }
    const float pivotX = static_cast<float>(turning.area.x) + turning.pivot.x;
    const float pivotY = static_cast<float>(turning.area.y) + turning.pivot.y;
    const int x = static_cast<int>(std::floor(pivotX + left)) - 1;
    const int y = static_cast<int>(std::floor(pivotY + top)) - 1;
    return {x, y, static_cast<int>(std::ceil(pivotX + right)) + 1 - x,
            static_cast<int>(std::ceil(pivotY + bottom)) + 1 - y};
}

/// Of the `count` pixels of a row whose first lies at `u`, `v` in the picture and each next one a step of `stepU`,
/// `stepV` further, the first and the one past the last that come within a pixel of it.
std::pair<int, int> Span(float u, float v, float stepU, float stepV, const PixelRect& area, int count) {
    float first = 0;
    float end = static_cast<float>(count);
    const auto keepWithin = [&](float start, float step, int length) {
        // Within a pixel of the picture: -1 < start + step * i < length.
        constexpr float kMargin = 0.01f;
        const float low = -1 - kMargin - start;
        const float high = static_cast<float>(length) + kMargin - start;
        if (std::abs(step) < 1e-6f) {
            if (low > 0 || high < 0) end = first;
            return;
        }
        const float a = low / step;
        const float b = high / step;
        first = std::max(first, std::min(a, b));
        end = std::min(end, std::max(a, b));
    };
    keepWithin(u, stepU, area.w);
    keepWithin(v, stepV, area.h);
    if (end <= first) return {0, 0};
    return {std::max(0, static_cast<int>(std::floor(first))), std::min(count, static_cast<int>(std::ceil(end)))};
}

}  // namespace

void OverlayTurned(SDL_Surface& surface, const PixelRect& clip, PixelView picture, const Turning& turning) {
    const float radians = turning.degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const PixelRect bounds = Bounds(turning, cosine, sine);
    const PixelRect inside = bounds.Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    if (inside.isEmpty()) return;

    const Sampler sampler(picture, turning.area.w, turning.area.h);
    const float pivotX = static_cast<float>(turning.area.x) + turning.pivot.x;
    const float pivotY = static_cast<float>(turning.area.y) + turning.pivot.y;
    constexpr float kOne = 1 << kPositionBits;
    // One pixel to the right on the screen is this far through the picture, turned back.
    const auto stepU = static_cast<int32_t>(std::lround(cosine * kOne));
    const auto stepV = static_cast<int32_t>(std::lround(sine * kOne));
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        // Each row is walked from the left of the whole turned picture, wherever the clip begins, so that a piece
        // drawn through a clip has the pixels that the whole drawing has there.
        // The centre of the row's first pixel, turned back into the picture, less half a pixel for the centres there.
        const float dx = static_cast<float>(bounds.x) + 0.5f - pivotX;
        const float dy = static_cast<float>(y) + 0.5f - pivotY;
        const float u = dx * cosine - dy * sine + turning.pivot.x - 0.5f;
        const float v = dx * sine + dy * cosine + turning.pivot.y - 0.5f;
        const auto [first, end] = Span(u, v, cosine, sine, turning.area, bounds.w);
        const int from = std::max(first, inside.x - bounds.x);
        const int to = std::min(end, inside.x + inside.w - bounds.x);
        if (from >= to) continue;
        auto fixedU =
            static_cast<int32_t>(std::lround((u + cosine * static_cast<float>(first)) * kOne)) + stepU * (from - first);
        auto fixedV =
            static_cast<int32_t>(std::lround((v + sine * static_cast<float>(first)) * kOne)) + stepV * (from - first);
        Pixel* row = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel));
        for (int x = bounds.x + from; x < bounds.x + to; ++x, fixedU += stepU, fixedV += stepV) {
            Blend(row[x], sampler, fixedU, fixedV, turning.opacity);
        }
    }
}

}  // namespace vask
