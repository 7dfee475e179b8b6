#pragma once

#include "base/math/Color.h"
#include "engine/render/Renderer.h"

namespace vask {

/// A gauge in the world, centred on its object. It fills from the left however the object is mirrored or turned.
class WorldBar : public Renderer {
public:
    float value = 1;         ///< From 0 to 1. Anything above 0 shows.
    Vec2 size{2.75f, 0.5f};  ///< In units.
    Color color = Color::FromRgb(0xe8504c);
    Color trackColor = Color::FromRgb(0x2b1d33);

    DERIVED_FIELDS(Renderer, value, size, color, trackColor)

    WorldBar() : Renderer(RenderLayer::Over) {}

    Rect Bounds() const override;
    void Draw(Canvas& canvas, const Projection& projection) override;

protected:
    /// Names keep off gauges, so that each gauge is seen to be its owner's.
    bool isObstacle() const override { return true; }
};

}  // namespace vask
