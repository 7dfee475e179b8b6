#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextComponent.h"

namespace vask {

/// A text in the world, such as a name or a damage number. Its alignment says which of its points lies on the
/// object. It scales and turns with the object but is never mirrored, so it stays readable on one that flips.
class WorldLabel : public TextComponent<Renderer> {
public:
    Color color;
    float maxWidth = kUnboundedText;  ///< In pixels; a longer text wraps or shrinks.
    bool keepApart = false;           ///< Rises clear of the other labels that keep apart: for names over a crowd.

    DERIVED_FIELDS(TextComponent, color, maxWidth, keepApart)

    WorldLabel();

    Rect Bounds() const override;
    void Draw(Canvas& canvas, const Projection& projection) override;

protected:
    std::optional<Rect> Footprint() const override;

private:
    /// In pixels from the object, y down.
    Rect TextArea() const;
};

}  // namespace vask
