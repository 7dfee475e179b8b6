#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "base/json/Json.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace vask {

class Canvas;

inline constexpr Pixel kRedPixel{.r = 255, .a = 255};
inline constexpr Pixel kGreenPixel{.g = 255, .a = 255};
inline constexpr Pixel kBluePixel{.b = 255, .a = 255};
inline constexpr Pixel kBlackPixel{.a = 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

void PrintTo(const Pixel& pixel, std::ostream* out);
void PrintTo(const PixelRect& rect, std::ostream* out);

/// The smallest rectangle that holds every pixel of that colour; empty when there is none.
PixelRect ExtentOf(const Bitmap& picture, Pixel color);

/// Red, green / blue, white, each a square of that side.
Bitmap Quarters(int side);

/// For tests that draw and look at the pixels.
class RenderTest : public EngineTest {
protected:
    /// Adds a picture to the assets. `info` holds what its index entry has besides, or instead of, its size.
    /// Call it before the first sprite is loaded.
    void AddSprite(const std::string& path, const Bitmap& picture, std::string_view info = "{}");

    static Bitmap Paint(const std::function<void(Canvas&)>& draw);
    Bitmap PaintWorld() { return *engine->Screenshot(); }

private:
    Json index_;
};

}  // namespace vask
