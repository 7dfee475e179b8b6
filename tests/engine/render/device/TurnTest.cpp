/*
 * Checks turned drawing by comparing pixels: against SDL's software renderer, against positions
 * worked out by hand, and against itself drawn in pieces. Every test starts from a uniformly grey
 * surface, so a pixel that was not drawn on is easy to recognise. The pictures are made in code
 * with edges and stripes that show a wrong angle or a wrong pivot. Comparison with SDL allows for
 * different smoothing by counting pixels that are far off, while the quarter turn and the pieces
 * must match exactly.
 */
#include "engine/render/device/Turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

// Red 0x50, green 0x60, blue 0x70. The fade test below works out its expected blend from these
// three values.
constexpr Uint32 kGrey = 0x506070;

SurfaceHandle GreySurface(int width, int height) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(surface.get(), nullptr, kGrey);
    return surface;
}

Pixel At(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and may include padding, so the row step comes from it and not from
    // the width.
    return static_cast<const Pixel*>(surface.pixels)[y * (surface.pitch / sizeof(Pixel)) + x];
}

// The largest gap in blue, green or red. Alpha is left out, since the fourth byte of an RGB888
// surface carries no colour.
int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.b - b.b), std::abs(a.g - b.g), std::abs(a.r - b.r)});
}

/// A picture with colour running both ways and a clear stripe through it.
Bitmap Striped() {
    Bitmap picture(40, 24);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Columns 16 to 19 are fully clear, so the grey must show through there after the turn
            // as well.
            const auto alpha = static_cast<uint8_t>(x >= 16 && x < 20 ? 0 : 255);
            picture.at(x, y) = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 10), 200, alpha};
        }
    }
    return picture;
}

/// Eight thin spokes, which show an angle a few degrees wrong at their tips.
Bitmap Spokes() {
    Bitmap picture(144, 144);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The centre lies between pixels 71 and 72, the true middle of 144. Since atan2 gives
            // -180 to 180, the 360 added below keeps fmod's result from being negative, and a
            // spoke fills the first 8 of every 45 degrees.
            const double degrees = std::atan2(y - 71.5, x - 71.5) * 180 / std::numbers::pi;
            const bool isSpoke = std::fmod(degrees + 360, 45) < 8;
            picture.at(x, y) = isSpoke ? Pixel{255, 255, 255, 255} : Pixel{};
        }
    }
    return picture;
}

/// How many pixels come out far from what SDL's software renderer makes of the same turn, when ours is turned `error`
/// degrees further.
int FarFromSdl(const Bitmap& picture, float degrees, Vec2 pivot, float error = 0) {
    constexpr int kSide = 240;
    // The spokes turn about (112, 122) on the surface, and their corners reach about 102 pixels
    // from there, so at 240 a side no part is cut off.
    const PixelRect area{40, 50, picture.width, picture.height};
    const SurfaceHandle ours = GreySurface(kSide, kSide);
    OverlayTurned(*ours, {0, 0, kSide, kSide}, {picture.pixels.data(), picture.width},
                  {.area = area, .degrees = degrees + error, .pivot = pivot});

    const SurfaceHandle theirs = GreySurface(kSide, kSide);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.get());
    const SurfaceHandle source = SurfaceOver(picture);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect to{area.x, area.y, area.w, area.h};
    // SDL takes a whole-numbered centre, measured from the corner of the target rectangle. A pivot
    // with a fraction would be truncated here and the two turns would no longer be comparable.
    const SDL_Point centre{static_cast<int>(pivot.x), static_cast<int>(pivot.y)};
    // SDL counts angles clockwise and OverlayTurned anticlockwise, hence the minus. The error is
    // left out here, so it shifts our side alone.
    SDL_RenderCopyEx(renderer, texture, nullptr, &to, -degrees, &centre, SDL_FLIP_NONE);
    // SDL queues render commands, so they have to be flushed before the surface's pixels are read.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);

    int far = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) far += Difference(At(*ours, x, y), At(*theirs, x, y)) > 64;
    }
    return far;
}

TEST(TurnTest, LiesWhereSdlWouldTurnIt) {
    // Only along the edges may the two smooth differently: a turn five degrees out moves several times as many pixels.
    const Bitmap striped = Striped();
    const Bitmap spokes = Spokes();
    for (const float degrees : {30.f, 90.f, 135.f, -60.f, 200.f, -250.f, 359.f, 5.f, -105.75f}) {
        for (const Vec2 pivot : {Vec2{20, 12}, Vec2{0, 0}}) {
            EXPECT_LT(FarFromSdl(striped, degrees, pivot), striped.width * striped.height / 10)
                << degrees << " degrees about " << pivot.x << ", " << pivot.y;
        }
        // At most a tenth may be far off: 2073 of the 20736 pixels here, and 96 of 960 for the
        // striped picture above.
        EXPECT_LT(FarFromSdl(spokes, degrees, {72, 72}), spokes.width * spokes.height / 10) << degrees << " degrees";
    }
    // A control for the limits above: at the spokes' tips, 72 pixels out, five degrees is a shift
    // of about 6 pixels, which has to stand out from mere differences in smoothing.
    EXPECT_GT(FarFromSdl(spokes, 30, {72, 72}, 5), 3 * FarFromSdl(spokes, 30, {72, 72}))
        << "the test sees a wrong angle";
}

TEST(TurnTest, AQuarterTurnMovesEveryPixelWhole) {
    Bitmap picture(4, 2);
    // The blues run 0, 30, 60 up to 210, so each pixel can be told from the others and from the
    // grey's 112.
    for (int i = 0; i < 8; ++i) picture.pixels[i] = {static_cast<uint8_t>(i * 30), 0, 0, 255};
    const SurfaceHandle surface = GreySurface(30, 30);
    // The pivot falls on the pixel corner (12, 11), so a quarter turn maps pixels onto whole
    // pixels. The pixel at (3, 0), for example, lands at (11, 9).
    OverlayTurned(*surface, {0, 0, 30, 30}, {picture.pixels.data(), 4},
                  {.area = {10, 10, 4, 2}, .degrees = 90, .pivot = {2, 1}});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Anticlockwise: the right end rises.
            EXPECT_EQ(At(*surface, 11 + y, 12 - x).b, picture.at(x, y).b) << x << ", " << y;
        }
    }
    EXPECT_EQ(At(*surface, 10, 10).b, At(*surface, 0, 0).b) << "the picture lies only where it was turned to";
}

TEST(TurnTest, FadesAndKeepsInsideTheClip) {
    const Bitmap white(10, 10, {255, 255, 255, 255});
    const SurfaceHandle surface = GreySurface(40, 40);
    // The picture is centred on (20, 20), right at the clip's edge. Turned by 45 degrees it would
    // reach about 7 columns past it, so the loop below would notice a missing clip.
    OverlayTurned(*surface, {0, 0, 20, 40}, {white.pixels.data(), 10},
                  {.area = {15, 15, 10, 10}, .degrees = 45, .pivot = {5, 5}, .opacity = 128});
    // Column 19 is the last inside the clip and is well within the picture, so opacity alone
    // decides its blend: red comes to about 167.5 and blue to 183.5.
    const Pixel middle = At(*surface, 19, 20);
    EXPECT_NEAR(middle.r, (0x50 + 255) / 2.0, 2);
    EXPECT_NEAR(middle.b, (0x70 + 255) / 2.0, 2);
    for (int y = 0; y < 40; ++y) {
        for (int x = 20; x < 40; ++x)
            ASSERT_EQ(Difference(At(*surface, x, y), At(*surface, 0, 0)), 0) << x << ", " << y;
    }
}

TEST(TurnTest, DrawnInPiecesThroughClipsItHasThePixelsOfTheWhole) {
    const Bitmap spokes = Spokes();
    constexpr int kSide = 200;
    for (const float degrees : {17.f, 133.f, -61.3f}) {
        // The area starts left of the surface, so the picture is also cut by the surface's own
        // edge.
        const Turning turning{.area = {-30, 20, spokes.width, spokes.height}, .degrees = degrees, .pivot = {72, 72}};
        const SurfaceHandle whole = GreySurface(kSide, kSide);
        OverlayTurned(*whole, {0, 0, kSide, kSide}, {spokes.pixels.data(), spokes.width}, turning);
        const SurfaceHandle pieces = GreySurface(kSide, kSide);
        const int edges[] = {0, 7, 61, 62, 130, kSide};  // Pieces of every width down to a single column.
        // Neighbouring edges bound one piece, so the pieces neither overlap nor leave gaps. An
        // overlap would blend the soft edges twice. The match must be exact, which means a pixel's
        // value may not depend on where its clip begins.
        for (size_t piece = 0; piece + 1 < std::size(edges); ++piece) {
            OverlayTurned(*pieces, {edges[piece], 0, edges[piece + 1] - edges[piece], kSide},
                          {spokes.pixels.data(), spokes.width}, turning);
        }
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                ASSERT_EQ(At(*whole, x, y), At(*pieces, x, y)) << degrees << ": " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace vask
