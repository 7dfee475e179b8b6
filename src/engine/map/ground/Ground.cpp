/*
 * Draws the chunks under the screen from a cache of textures, painting those it lacks. A frame
 * drops distant chunks, draws the visible ones and then paints at most one just outside the view,
 * which spreads the cost of scrolling.
 */
#include "engine/map/ground/Ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Projection.h"
#include "engine/render/Screen.h"

namespace vask {
namespace {

// A multiple of `GroundPainter::kGrain`, as the corner and sides of a painted piece must be.
constexpr int kChunkSize = 128;
constexpr float kPaintAhead = 48;  ///< How far beyond the screen chunks are painted, in map pixels.
constexpr float kKeepBehind = 96;  ///< More than that, or pacing to and fro would paint the same chunks again.

Rect AreaOf(std::pair<int, int> key) {
    return Rect(key.first * kChunkSize, key.second * kChunkSize, kChunkSize, kChunkSize);
}

}  // namespace

Rect Ground::Bounds() const {
    return {0, 0, plan.size.x / kPixelsPerUnit, plan.size.y / kPixelsPerUnit};
}

void Ground::Draw(Canvas& canvas, const Projection& projection) {
    // The map's top left corner on the screen. Map pixels run down from there, while the world's
    // origin is at the bottom.
    const Vec2 corner = projection.ToScreen(Vec2{0, Bounds().h});
    const float zoom = projection.zoom();
    // The screen in map pixels: with the corner at x = -200 and a zoom of 2, it begins at 100.
    const Rect view{-corner.x / zoom, -corner.y / zoom, kScreenWidth / zoom, kScreenHeight / zoom};

    std::erase_if(chunks_, [&](const auto& chunk) { return !AreaOf(chunk.first).Overlaps(view.Grown(kKeepBehind)); });
    // Chunks stay whole at the far sides, so a map 300 wide has chunks up to 384; the clip hides
    // the excess.
    canvas.PushClip(projection.ToScreen(Bounds()));
    for (const ChunkKey& key : KeysOver(view)) {
        const Rect area = AreaOf(key);
        canvas.DrawTexture(Chunk(key),
                           {corner.x + area.x * zoom, corner.y + area.y * zoom, area.w * zoom, area.h * zoom});
    }
    canvas.PopClip();
    PaintOneAhead(view);
}

std::vector<Ground::ChunkKey> Ground::KeysOver(const Rect& area) const {
    // Nothing lies left of or above the map, so the first chunk is never below 0.
    const auto first = [](float from) { return static_cast<int>(std::max(from, 0.0f) / kChunkSize); };
    std::vector<ChunkKey> keys;
    for (int row = first(area.y); row * kChunkSize < std::min(area.y + area.h, plan.size.y); ++row) {
        for (int column = first(area.x); column * kChunkSize < std::min(area.x + area.w, plan.size.x); ++column) {
            keys.emplace_back(column, row);
        }
    }
    return keys;
}

const Texture& Ground::Chunk(ChunkKey key) {
    Texture& chunk = chunks_[key];
    if (!chunk)
        chunk = Texture(painter_.Paint({key.first * kChunkSize, key.second * kChunkSize, kChunkSize, kChunkSize}));
    return chunk;
}

void Ground::PaintOneAhead(const Rect& view) {
    const std::vector<ChunkKey> keys = KeysOver(view.Grown(kPaintAhead));
    const auto missing = std::ranges::find_if(keys, [&](ChunkKey key) { return !chunks_.contains(key); });
    if (missing != keys.end()) Chunk(*missing);
}

}  // namespace vask
