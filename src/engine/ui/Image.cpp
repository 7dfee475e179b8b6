/*
 * Measures and draws a picture. The measuring methods tell the layout what the picture asks for,
 * and `Draw` then settles one area for it. For a partial fill it draws the whole picture once for
 * each filled part, under a clip, so the picture is cut off and not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace vask {

void Image::SetSprite(const Sprite& newSprite) {
    const bool isResized = newSprite.size() != sprite.size();
    sprite = newSprite;
    if (isResized) InvalidateLayout();
}

float Image::MeasureWidth() {
    // A sliced sprite asks for nothing, since it stretches to the box that it gets.
    return isSliced() ? 0 : sprite.size().x;
}

float Image::MeasureHeight(float width) {
    if (!sprite || isSliced()) return 0;
    const Vec2 size = sprite.size();
    // A 200 by 100 sprite given a width of 100 asks for a height of 50. The cap of 1 keeps a wider
    // room from enlarging it.
    return keepsAspect ? size.y * std::min(1.f, width / size.x) : size.y;
}

void Image::Draw(Canvas& canvas, const Placement& placement) {
    if ((!sprite && !isPlain) || fillAmount <= 0 || color.a <= 0) return;
    const Rect area = Area(placement);
    if (fillAmount >= 1) return DrawWhole(canvas, area, placement);

    for (const Rect& part : FilledParts(area, fillMethod, fillAmount)) {
        canvas.PushClip(part);
        DrawWhole(canvas, area, placement);
        canvas.PopClip();
    }
}

Rect Image::Area(const Placement& placement) const {
    if (!sprite || isSliced()) return placement.rect;
    const Rect& room = placement.content;
    const Vec2 size{sprite.size().x * std::abs(placement.scale.x), sprite.size().y * std::abs(placement.scale.y)};
    if (!keepsAspect || size.x <= 0 || size.y <= 0) return room;
    // The smaller ratio keeps all of it inside: 100 by 50 in a room of 300 by 100 becomes 200 by
    // 100.
    return Rect::Around(room.centre(), size * std::min(room.w / size.x, room.h / size.y));
}

void Image::DrawWhole(Canvas& canvas, const Rect& area, const Placement& placement) const {
    const Color shown = color * placement.tint;
    const float scale = std::abs(placement.scale.x);
    if (!sprite) {
        canvas.FillRoundedRect(area, radius * scale, shown);
    } else if (isSliced()) {
        canvas.DrawNineSlice(sprite, area, shown, scale);
    } else {
        // A negative horizontal scale mirrors the sprite, and so cancels `flipX`.
        canvas.DrawSprite(sprite, area,
                          {shown, flipX != (placement.scale.x < 0), placement.scale.y < 0, placement.rotation});
    }
}

}  // namespace vask
