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
    bool keepApart = false;           ///< Keeps clear of the others that do, and of gauges: for names over a crowd.
    int precedence = 0;               ///< Of two that keep apart and want one place, the higher has it.
    float dropRoom = 0;               ///< In units: how far it may go down to come out from under the screens.
    /// Those that keep apart keep off it too, until it has faded by half: for the numbers that pop up over a fight.
    bool blocksNames = false;

    DERIVED_FIELDS(TextComponent, color, maxWidth, keepApart, precedence, dropRoom, blocksNames)

    WorldLabel();

    Rect Bounds() const override;
    /// The world rectangle that its text takes as it is drawn in this frame, after any lift.
    Rect DrawnArea() const;
    void Draw(Canvas& canvas, const Projection& projection) override;

protected:
    std::optional<Leeway> KeepsClear() const override;
    bool isObstacle() const override;

private:
    /// Where its text lies in the world, before any lift.
    Rect Area() const;
    /// In pixels from the object, y down.
    Rect TextArea() const;
};

}  // namespace vask
