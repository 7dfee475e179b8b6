#pragma once

#include "base/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace vask {

struct Pose;

/// Draws a sprite with its pivot on the object, turned and scaled with it. A negative scale mirrors it.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 size;  ///< In units, before the object's scale; zero leaves the sprite its own.

    DERIVED_FIELDS(Renderer, sprite, color, flipX, flipY, size)

    Rect Bounds() const override;
    void Draw(Canvas& canvas, const Projection& projection) override;
    void DrawFaintly(Canvas& canvas, const Projection& projection, float opacity) override;

private:
    struct Shape;

    Shape ShapeAt(const Pose& pose) const;
};

}  // namespace vask
