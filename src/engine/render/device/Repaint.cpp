#include "engine/render/device/Repaint.h"

#include <algorithm>
#include <vector>

namespace vask {
namespace {

/// A weighted sum of pixels, their colours multiplied by their alphas.
struct Blend {
    float b = 0;
    float g = 0;
    float r = 0;
    float a = 0;

    void Add(const Blend& other, float weight) {
        b += other.b * weight;
        g += other.g * weight;
        r += other.r * weight;
        a += other.a * weight;
    }

    void Add(Pixel pixel, float weight) {
        Add(Blend{static_cast<float>(pixel.b), static_cast<float>(pixel.g), static_cast<float>(pixel.r), 1},
            weight * pixel.a);
    }

    Pixel ToPixel() const {
        if (a < 0.5f) return {};
        const float perAlpha = 1 / a;
        return {Round(b * perAlpha), Round(g * perAlpha), Round(r * perAlpha), Round(a)};
    }

    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than std::lround on every pixel.
    static uint8_t Round(float value) { return static_cast<uint8_t>(value + 0.5f); }
};

/// For each new pixel along one axis, the old pixels that it covers and by how much.
class Taps {
public:
    Taps(int oldLength, int newLength, int firstWanted, int wantedCount, bool isFlipped) {
        const double step = static_cast<double>(oldLength) / newLength;
        const double reach = std::max(step, 1.0) / 2;
        for (int i = firstWanted; i < firstWanted + wantedCount; ++i) {
            const double centre = ((isFlipped ? newLength - 1 - i : i) + 0.5) * step;
            AddPixel(std::max(centre - reach, 0.0), std::min<double>(centre + reach, oldLength));
        }
    }

    template <class Visitor>
    void ForEach(int pixel, Visitor visit) const {
        for (size_t i = starts_[pixel]; i < starts_[pixel + 1]; ++i) visit(taps_[i].index, taps_[i].weight);
    }

private:
    struct Tap {
        int index;
        float weight;
    };

    void AddPixel(double from, double to) {
        for (int index = static_cast<int>(from); index < to; ++index) {
            const double covered = std::min<double>(to, index + 1) - std::max<double>(from, index);
            taps_.push_back({index, static_cast<float>(covered / (to - from))});
        }
        starts_.push_back(taps_.size());
    }

    std::vector<Tap> taps_;
    std::vector<size_t> starts_{0};
};

Bitmap Scale(PixelView picture, const Recipe& recipe) {
    const PixelRect& source = recipe.source;
    const PixelRect& wanted = recipe.wanted;
    const Taps columns(source.w, recipe.width, wanted.x, wanted.w, recipe.flipX);
    const Taps rows(source.h, recipe.height, wanted.y, wanted.h, recipe.flipY);

    Bitmap result(wanted.w, wanted.h);
    std::vector<Blend> line;
    for (int y = 0; y < wanted.h; ++y) {
        line.assign(source.w, {});
        rows.ForEach(y, [&](int index, float weight) {
            const Pixel* from = picture.row(source.y + index) + source.x;
            for (Blend& blend : line) blend.Add(*from++, weight);
        });
        Pixel* to = &result.at(0, y);
        for (int x = 0; x < wanted.w; ++x) {
            Blend blend;
            columns.ForEach(x, [&](int index, float weight) { blend.Add(line[index], weight); });
            to[x] = blend.ToPixel();
        }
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
    Bitmap result = recipe.isScaled() ? Scale(picture, recipe) : Copy(picture, recipe);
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
