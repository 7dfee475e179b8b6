/*
 * Holds the fast scaling in Repaint against a slow, plain version of the same sums and demands
 * equal pixels, not just similar ones. Noise pictures are set in a sheet of another colour, so
 * that a read beyond the source shows up as green. The reference computes weights for rows and
 * columns, blends by alpha, and rounds and tints only at the end. Two smaller tests check results
 * that can be worked out by hand, which guards against both versions being wrong in the same way.
 */
#include "engine/render/device/Repaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vask {
namespace {

/// Scaling as it was first written, one pixel and one tap at a time in floating point: what the fast way must match.
/// Its result is tinted as `Repaint` tints a copy.
class ReferenceScale {
public:
    // Works in two passes: for each wanted row, the source rows it touches are summed into one
    // line, and each result pixel is then summed from that line. Swapping the passes would add the
    // same numbers in another order and could round differently. The recipe's width and height
    // give the full scaled size, while `wanted` is the part of it that is made.
    static Bitmap Make(PixelView picture, const Recipe& recipe) {
        const PixelRect& source = recipe.source;
        const PixelRect& wanted = recipe.wanted;
        const Taps columns(source.w, recipe.width, wanted.x, wanted.w, recipe.flipX);
        const Taps rows(source.h, recipe.height, wanted.y, wanted.h, recipe.flipY);

        Bitmap result(wanted.w, wanted.h);
        std::vector<Blend> line;
        for (int y = 0; y < wanted.h; ++y) {
            // Cleared for each row, since the blends add onto what they hold.
            line.assign(source.w, {});
            rows.ForEach(y, [&](int index, float weight) {
                const Pixel* from = picture.row(source.y + index) + source.x;
                for (Blend& blend : line) blend.Add(*from++, weight);
            });
            for (int x = 0; x < wanted.w; ++x) {
                Blend blend;
                columns.ForEach(x, [&](int index, float weight) { blend.Add(line[index], weight); });
                result.at(x, y) = Tinted(blend.ToPixel(), recipe.tint);
            }
        }
        return result;
    }

private:
    // Sums of colour times alpha, beside the sum of alpha itself. A clear pixel thus adds nothing
    // to the colour, whatever its channels hold.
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
            // The 1 in the place of alpha becomes weight * alpha once multiplied, so the other
            // overload serves here too.
            Add(Blend{static_cast<float>(pixel.b), static_cast<float>(pixel.g), static_cast<float>(pixel.r), 1},
                weight * pixel.a);
        }

        Pixel ToPixel() const {
            // Such an alpha would round to 0 anyway, and leaving early avoids dividing by 0 when
            // every pixel was clear.
            if (a < 0.5f) return {};
            const float perAlpha = 1 / a;
            return {Round(b * perAlpha), Round(g * perAlpha), Round(r * perAlpha), Round(a)};
        }

        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
        static uint8_t Round(float value) { return static_cast<uint8_t>(value + 0.5f); }
    };

    class Taps {
    public:
        // Finds the stretch of the source that each wanted pixel averages. It is at least one
        // source pixel wide, so growing blends neighbours and shrinking takes in all that is
        // covered. From 2 pixels to 4, step is 0.5 and reach 0.5: pixel 1 has its centre at 0.75
        // and spans 0.25 to 1.25, giving weights of 0.75 and 0.25. Flipping counts from the far
        // end of the full new length, not of the wanted part.
        Taps(int oldLength, int newLength, int firstWanted, int wantedCount, bool isFlipped) {
            const double step = static_cast<double>(oldLength) / newLength;
            const double reach = std::max(step, 1.0) / 2;
            for (int i = firstWanted; i < firstWanted + wantedCount; ++i) {
                const double centre = ((isFlipped ? newLength - 1 - i : i) + 0.5) * step;
                // Cut at the ends of the source, so no tap falls outside it.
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
                // The overlap of this source pixel with the stretch. Dividing by the stretch's
                // length makes the weights add up to 1, also where it was cut at an edge.
                const double covered = std::min<double>(to, index + 1) - std::max<double>(from, index);
                taps_.push_back({index, static_cast<float>(covered / (to - from))});
            }
            starts_.push_back(taps_.size());
        }

        std::vector<Tap> taps_;
        // Taps of pixel i run from starts_[i] to starts_[i + 1]. The leading 0 gives the first
        // pixel its start.
        std::vector<size_t> starts_{0};
    };
};

constexpr Pixel kSheetColour{0, 255, 0, 255};  ///< Beside the source, and in none of its pixels.

/// A sheet of `kSheetColour` with a picture of noise inside it at (3, 2): no green in it, and some of it clear or
/// nearly so, where rounding errors show the most.
struct Sheet {
    Bitmap bitmap;
    PixelRect source;

    // The margin is 3 columns on either side and 2 rows above and below, so a stray read in any
    // direction meets green.
    Sheet(int width, int height, unsigned seed)
        : bitmap(width + 6, height + 4, kSheetColour), source{3, 2, width, height} {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> channel(0, 255);
        const uint8_t alphas[] = {0, 1, 3, 128, 254, 255};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int kind = channel(random) % 8;
                // Six kinds in eight take a listed alpha, and the other two a random one.
                const uint8_t alpha = kind < 6 ? alphas[kind] : static_cast<uint8_t>(channel(random));
                bitmap.at(3 + x, 2 + y) = {static_cast<uint8_t>(channel(random)), 0,
                                           static_cast<uint8_t>(channel(random)), alpha};
            }
        }
    }

    // Rows are as long as the whole sheet, not the source. The view points into this sheet's
    // bitmap, so the sheet must outlive it.
    PixelView view() const { return {bitmap.pixels.data(), bitmap.width}; }
};

/// The largest difference in any channel of any pixel.
int LargestDifference(const Bitmap& left, const Bitmap& right) {
    // Walks both bitmaps by one index, so they must be equal in size. The test asserts that before
    // it comes here.
    int largest = 0;
    for (size_t i = 0; i < left.pixels.size(); ++i) {
        const Pixel a = left.pixels[i];
        const Pixel b = right.pixels[i];
        largest =
            std::max({largest, std::abs(a.b - b.b), std::abs(a.g - b.g), std::abs(a.r - b.r), std::abs(a.a - b.a)});
    }
    return largest;
}

struct Case {
    const char* name = "";
    int sourceWidth = 0;
    int sourceHeight = 0;
    Recipe recipe;  ///< Its source is filled in from the sheet.
};

TEST(RepaintTest, ScalesAsTheReferenceDoesAndReadsNothingBesideTheSource) {
    const Pixel gold{60, 200, 255, 255};
    const Case cases[] = {
        {"shrink", 256, 256, {.width = 96, .height = 96, .wanted = {0, 0, 96, 96}}},
        {"shrink by an uneven step", 37, 23, {.width = 11, .height = 7, .wanted = {0, 0, 11, 7}}},
        {"grow", 16, 16, {.width = 125, .height = 125, .wanted = {0, 0, 125, 125}}},
        {"grow one way, shrink the other", 30, 40, {.width = 77, .height = 13, .wanted = {0, 0, 77, 13}}},
        {"to one pixel", 9, 5, {.width = 1, .height = 1, .wanted = {0, 0, 1, 1}}},
        {"flipped", 20, 12, {.width = 47, .height = 9, .wanted = {0, 0, 47, 9}, .flipX = true, .flipY = true}},
        {"a part", 64, 64, {.width = 300, .height = 300, .wanted = {123, 40, 71, 33}}},
        {"a flipped part", 64, 48, {.width = 51, .height = 200, .wanted = {7, 150, 33, 50}, .flipX = true}},
        {"one column of a part", 40, 40, {.width = 100, .height = 100, .wanted = {99, 0, 1, 100}}},
        {"tinted", 128, 128, {.width = 333, .height = 200, .wanted = {0, 0, 333, 200}, .tint = gold}},
        {"tinted and half clear",
         50,
         50,
         {.width = 20, .height = 70, .wanted = {0, 0, 20, 70}, .tint = {9, 9, 9, 100}}},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        // Each case gets its own seed, and with it fixed noise, so a failure comes back on the
        // next run.
        const Sheet sheet(c.sourceWidth, c.sourceHeight, seed++);
        Recipe recipe = c.recipe;
        recipe.source = sheet.source;

        const Bitmap scaled = Repaint(sheet.view(), recipe);
        const Bitmap expected = ReferenceScale::Make(sheet.view(), recipe);
        ASSERT_EQ(scaled.width, recipe.wanted.w) << c.name;
        ASSERT_EQ(scaled.height, recipe.wanted.h) << c.name;
        // The same sums in the same order: not even rounding may tell them apart.
        const int differing =
            static_cast<int>(std::count_if(scaled.pixels.begin(), scaled.pixels.end(),
                                           [&, i = size_t{0}](Pixel p) mutable { return p != expected.pixels[i++]; }));
        EXPECT_EQ(differing, 0) << c.name << ", by up to " << LargestDifference(scaled, expected);
        EXPECT_TRUE(std::all_of(scaled.pixels.begin(), scaled.pixels.end(), [](Pixel p) { return p.g == 0; }))
            << c.name << ": the sheet beside the source bled in";
    }
}

TEST(RepaintTest, AveragesWhenItShrinksAndInterpolatesWhenItGrows) {
    const Bitmap picture(2, 1, Pixel{0, 0, 0, 255});
    Bitmap stripes = picture;
    stripes.at(1, 0) = {200, 100, 40, 255};
    const PixelView view{stripes.pixels.data(), stripes.width};

    const Bitmap halved = Repaint(view, {.source = {0, 0, 2, 1}, .width = 1, .height = 1, .wanted = {0, 0, 1, 1}});
    // One pixel spans both stripes with a weight of 0.5 each: half of 200, 100 and 40.
    EXPECT_EQ(halved.at(0, 0), (Pixel{100, 50, 20, 255}));

    const Bitmap doubled = Repaint(view, {.source = {0, 0, 2, 1}, .width = 4, .height = 1, .wanted = {0, 0, 4, 1}});
    // The outer pixels see one stripe only, as their stretch is cut at the edge. The inner two mix
    // them 3 to 1 and 1 to 3, so 200 gives 50 and 150.
    const Pixel expected[] = {{0, 0, 0, 255}, {50, 25, 10, 255}, {150, 75, 30, 255}, {200, 100, 40, 255}};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(doubled.at(x, 0), expected[x]) << x;
}

TEST(RepaintTest, ClearPixelsLendNoColourButThinTheAlpha) {
    Bitmap picture(2, 2, Pixel{0, 255, 0, 0});  // Clear green.
    picture.at(0, 0) = {10, 20, 250, 255};
    const PixelView view{picture.pixels.data(), picture.width};

    for (const int side : {1, 3, 7}) {
        const Bitmap scaled =
            Repaint(view, {.source = {0, 0, 2, 2}, .width = side, .height = side, .wanted = {0, 0, side, side}});
        for (const Pixel& pixel : scaled.pixels) {
            // Wherever anything is visible, the colour must be exactly that of the one opaque
            // pixel. Averaging without alpha would let the green in.
            if (pixel.a > 0) {
                EXPECT_EQ(pixel, (Pixel{10, 20, 250, pixel.a})) << side;
            }
        }
        if (side == 1) {
            // One opaque pixel in four gives 255 / 4 = 63.75, rounded to 64.
            EXPECT_EQ(scaled.at(0, 0).a, 64) << "a quarter of the alpha";
        }
    }
}

}  // namespace
}  // namespace vask
