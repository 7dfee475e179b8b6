#pragma once

#include "engine/text/TextComponent.h"
#include "engine/ui/Graphic.h"

namespace vask {

/// A text in a box. It asks for the room that it needs, and wraps, shrinks or cuts itself to the room that it gets.
class Label : public TextComponent<Graphic> {
public:
    /// Whether the text reaches beyond its box even so. False while the label is not shown.
    bool IsOverflowing();
    /// The part of the screen that its text covers, unturned; none while it is not shown.
    std::optional<Rect> TextArea();

    float MeasureWidth() override { return block().NaturalSize().x; }
    float MeasureHeight(float width) override { return block().HeightAt(width); }
    void Draw(Canvas& canvas, const Placement& placement) override;

private:
    void OnTextChanged() override { InvalidateLayout(); }
};

}  // namespace vask
