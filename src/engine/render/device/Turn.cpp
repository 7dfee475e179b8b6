#include "engine/render/device/Turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// Positions in the picture are in 1/65536 of a pixel; blending weights between pixels in 1/128.
constexpr int kPositionBits = 16;
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

uint32_t DividedBy255(uint32_t value) {
    return (value + 1 + (value >> 8)) >> 8;
}

/// A colour with its channels multiplied by its alpha, summed over weighted pixels.
struct Premultiplied {
    uint32_t b = 0;
    uint32_t g = 0;
    uint32_t r = 0;
    uint32_t a = 0;

    void Add(Pixel pixel, uint32_t weight) {
        const uint32_t share = weight * pixel.a;
        b += share * pixel.b;
        g += share * pixel.g;
        r += share * pixel.r;
        a += share;
    }
};

/// Reads a picture as if it were surrounded by clear pixels.
class Sampler {
public:
    Sampler(PixelView picture, int width, int height) : picture_(picture), width_(width), height_(height) {}

    /// The picture between its pixels at `u`, `v`, in fixed point from the centre of its first pixel.
    Premultiplied At(int32_t u, int32_t v) const {
        const int x = u >> kPositionBits;
        const int y = v >> kPositionBits;
        const auto right = static_cast<uint32_t>((u >> (kPositionBits - kWeightBits)) & (kWeightOne - 1));
        const auto down = static_cast<uint32_t>((v >> (kPositionBits - kWeightBits)) & (kWeightOne - 1));
        Premultiplied sum;
        Add(sum, x, y, (kWeightOne - right) * (kWeightOne - down));
        Add(sum, x + 1, y, right * (kWeightOne - down));
        Add(sum, x, y + 1, (kWeightOne - right) * down);
        Add(sum, x + 1, y + 1, right * down);
        return sum;
    }

private:
    void Add(Premultiplied& sum, int x, int y, uint32_t weight) const {
        if (weight == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
        sum.Add(picture_.row(y)[x], weight);
    }

    PixelView picture_;
    int width_;
    int height_;
};

/// Lays a sample over a pixel of the screen.
Pixel Over(Pixel under, const Premultiplied& over, uint32_t opacity) {
    constexpr int kWeightsBits = 2 * kWeightBits;
    uint32_t alpha = over.a >> kWeightsBits;
    const auto channel = [&](uint32_t sum, uint8_t below) {
        uint32_t colour = DividedBy255(sum >> kWeightsBits);
        if (opacity < 255) colour = DividedBy255(colour * opacity);
        return static_cast<uint8_t>(std::min<uint32_t>(colour + DividedBy255(below * (255 - alpha)), 255));
    };
    if (opacity < 255) alpha = DividedBy255(alpha * opacity);
    return {channel(over.b, under.b), channel(over.g, under.g), channel(over.r, under.r), under.a};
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

}  // namespace

void OverlayTurned(SDL_Surface& surface, const PixelRect& clip, PixelView picture, const Turning& turning) {
    const float radians = turning.degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const PixelRect inside =
        Bounds(turning, cosine, sine).Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    if (inside.isEmpty()) return;

    const Sampler sampler(picture, turning.area.w, turning.area.h);
    const float pivotX = static_cast<float>(turning.area.x) + turning.pivot.x;
    const float pivotY = static_cast<float>(turning.area.y) + turning.pivot.y;
    constexpr float kOne = 1 << kPositionBits;
    // One pixel to the right on the screen is this far through the picture, turned back.
    const auto stepU = static_cast<int32_t>(std::lround(cosine * kOne));
    const auto stepV = static_cast<int32_t>(std::lround(sine * kOne));
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        // The centre of the row's first pixel, turned back into the picture, less half a pixel for the centres there.
        const float dx = static_cast<float>(inside.x) + 0.5f - pivotX;
        const float dy = static_cast<float>(y) + 0.5f - pivotY;
        auto u = static_cast<int32_t>(std::lround((dx * cosine - dy * sine + turning.pivot.x - 0.5f) * kOne));
        auto v = static_cast<int32_t>(std::lround((dx * sine + dy * cosine + turning.pivot.y - 0.5f) * kOne));
        Pixel* row = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel));
        for (int x = inside.x; x < inside.x + inside.w; ++x, u += stepU, v += stepV) {
            const Premultiplied over = sampler.At(u, v);
            if (over.a != 0) row[x] = Over(row[x], over, turning.opacity);
        }
    }
}

}  // namespace vask
