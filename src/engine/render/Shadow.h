#pragma once

#include "base/math/Color.h"
#include "engine/render/Renderer.h"

namespace vask {

/// The ellipse on the ground under something that stands. It is scaled with its object but never turned.
class Shadow : public Renderer {
public:
    Vec2 size{2.5f, 0.8f};  ///< In units.
    Vec2 offset;
    Color color = Color::FromRgb(0x2b1d33, 0.22f);

    DERIVED_FIELDS(Renderer, size, offset, color)

    Shadow() : Renderer(RenderLayer::Shadow) {}

    Rect Bounds() const override;
    void Draw(Canvas& canvas, const Projection& projection) override;
};

}  // namespace vask
