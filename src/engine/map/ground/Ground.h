#pragma once

#include <map>
#include <utility>

#include "engine/map/ground/GroundPainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vask {

/// Draws a map's ground, whose bottom left corner is the world's origin. It paints square chunks as they near
/// the screen and drops those that are left behind, so its memory does not grow with the map.
class Ground : public Renderer {
public:
    GroundPlan plan;

    DERIVED_FIELDS(Renderer, plan)

    Ground() : Renderer(RenderLayer::Ground) {}

    Rect Bounds() const override;
    void Draw(Canvas& canvas, const Projection& projection) override;

    size_t chunkCount() const { return chunks_.size(); }

private:
    using ChunkKey = std::pair<int, int>;  ///< Column and row.

    /// The chunks that touch an area given in map pixels.
    std::vector<ChunkKey> KeysOver(const Rect& area) const;
    const Texture& Chunk(ChunkKey key);
    void PaintOneAhead(const Rect& view);

    GroundPainter painter_{plan};
    std::map<ChunkKey, Texture> chunks_;
};

}  // namespace vask
