#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/text/TextImage.h"

namespace vask {
namespace {

/// Boxes come out of divisions by a tweened scale. Those that differ by less than this are the same box.
constexpr float kBoxJitter = 0.02f;
/// Tinting only darkens, which does not show in an outline that has no channel above this.
constexpr float kDarkOutline = 0.25f;
/// The range of scales for which a text is painted anew. Beyond it the picture is stretched.
constexpr float kSmallestPaintedScale = 0.5f;
constexpr float kLargestPaintedScale = 4;

bool IsTintable(const std::vector<Letter>& letters, const TextStyle& style) {
    const Color ink = style.outlineColor;
    if (style.outline > 0 && std::max({ink.r, ink.g, ink.b}) > kDarkOutline) return false;
    return std::none_of(letters.begin(), letters.end(), [](const Letter& letter) { return letter.color.has_value(); });
}

bool IsSameBox(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kBoxJitter && std::abs(a.y - b.y) < kBoxJitter;
}

}  // namespace

std::string TextBlock::PlainText() const {
    return isLiteral ? text : StripTags(text);
}

Vec2 TextBlock::NaturalSize() {
    return Refresh().natural.size;
}

float TextBlock::HeightAt(float width) {
    const Typeset& typeset = Refresh();
    if (typeset.natural.size.x <= width) return std::max(typeset.natural.size.y, kLineHeight * style.size);
    TextStyle unshrunk = style;
    unshrunk.minSize = 0;
    return LayOutText(typeset.letters, unshrunk, {width, kUnboundedText}).size.y;
}

const TextLayout& TextBlock::Arrange(Vec2 box) {
    Typeset& typeset = Refresh();
    const Vec2 excess = typeset.natural.size - box;
    if (excess.x < kBoxJitter && excess.y < kBoxJitter) {
        if (typeset.fitted) picture_.reset();
        typeset.fitted.reset();
        return typeset.natural;
    }
    if (!typeset.fitted || !IsSameBox(typeset.box, box)) {
        typeset.fitted = LayOutText(typeset.letters, style, box);
        typeset.box = box;
        picture_.reset();
    }
    return *typeset.fitted;
}

void TextBlock::Draw(Canvas& canvas, const TextPose& pose, Color color, Color tint) {
    if (text.empty() || color.a * tint.a <= 0 || pose.scale.x <= 0 || pose.scale.y <= 0) return;
    const Typeset& typeset = Refresh();
    const float density =
        canvas.pixelScale() * SettledScale(std::max(pose.scale.x, pose.scale.y), !canvas.isRehearsing());
    Picture& picture = Paint(typeset.fitted ? *typeset.fitted : typeset.natural, density,
                             typeset.isTintable ? kWhite : color.WithAlpha(1));
    const Texture& texture = picture.texture.Use();
    if (!texture) return;

    const Vec2 corner = (pose.offset + picture.corner / density) * pose.scale;
    const Vec2 size = texture.size() / density * pose.scale;
    canvas.DrawTexture(texture, {pose.pivot.x + corner.x, pose.pivot.y + corner.y, size.x, size.y},
                       {.color = (typeset.isTintable ? color : kWhite.WithAlpha(color.a)) * tint,
                        .rotation = pose.rotation,
                        .origin = {-corner.x / size.x, -corner.y / size.y}});
}

TextBlock::Typeset& TextBlock::Refresh() {
    if (typeset_ && typeset_->text == text && typeset_->isLiteral == isLiteral && typeset_->style == style) {
        return *typeset_;
    }
    picture_.reset();
    typeset_ = Typeset{text, isLiteral, style, isLiteral ? ReadLiteralText(text) : ReadRichText(text)};
    typeset_->isTintable = IsTintable(typeset_->letters, style);
    typeset_->natural = LayOutText(typeset_->letters, style, {kUnboundedText, kUnboundedText});
    return *typeset_;
}

TextBlock::Picture& TextBlock::Paint(const TextLayout& layout, float density, Color color) {
    if (picture_ && picture_->density == density && picture_->color == color &&
        (picture_->texture || picture_->isBlank)) {
        return *picture_;
    }
    TextImage image = PaintText(layout, style, color, density);
    Picture picture{.isBlank = image.bitmap.pixels.empty(),
                    .corner = {static_cast<float>(image.left), static_cast<float>(image.top)},
                    .density = density,
                    .color = color};
    if (!picture.isBlank) picture.texture.Keep(Texture(std::move(image.bitmap)));
    picture_ = std::move(picture);
    return *picture_;
}

/// While a tween changes the scale the old picture is stretched; once the scale rests, a sharp one is painted for it.
/// A rehearsal asks without counting as a drawing, so that it paints what the drawing after it will draw.
float TextBlock::SettledScale(float scale, bool isDrawn) {
    const float settled =
        scale == lastScale_ ? std::clamp(scale, kSmallestPaintedScale, kLargestPaintedScale) : settledScale_;
    if (!isDrawn) return settled;
    settledScale_ = settled;
    lastScale_ = scale;
    return settled;
}

}  // namespace vask
