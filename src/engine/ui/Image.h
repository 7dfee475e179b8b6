#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Graphic.h"

namespace vask {

/// A sprite inside the padding of its box; or, over the whole box, a plain patch of colour or a sprite with a border,
/// which is drawn in nine slices.
class Image : public Graphic {
public:
    Sprite sprite;  ///< Code sets it through `SetSprite`. Without one, nothing is drawn unless `isPlain`.
    bool isPlain = false;
    float radius = 0;  ///< Of a plain patch's corners.
    bool keepsAspect = true;
    bool flipX = false;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;

    DERIVED_FIELDS(Graphic, sprite, isPlain, radius, keepsAspect, flipX, fillMethod, fillAmount)

    void SetSprite(const Sprite& newSprite);

    Depth depth() const override { return Depth::Picture; }
    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Draw(Canvas& canvas, const Placement& placement) override;

private:
    bool isSliced() const { return sprite && !sprite.border().isEmpty(); }
    Rect Area(const Placement& placement) const;
    void DrawWhole(Canvas& canvas, const Rect& area, const Placement& placement) const;
};

}  // namespace vask
