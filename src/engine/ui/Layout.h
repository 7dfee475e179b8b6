#pragma once

#include <span>

#include "engine/ui/Widget.h"

namespace vask {

/// Where something stands along one axis of its room.
enum class Align { Start, Center, End, Stretch };

constexpr auto EnumNames(Align) {
    return Names("start", "center", "end", "stretch");
}

/// Arranges the children of its object. Without one, they lie over each other, each at its anchor.
class Layout : public Widget {
public:
    using Children = std::span<Box* const>;

    virtual float WidthOf(Children children) const = 0;
    virtual float HeightOf(Children children, float width) const = 0;
    virtual void Arrange(Children children, const Rect& room) const = 0;
};

/// The room that a box asks for, margin included.
float OuterWidth(Box& box);
float OuterHeight(Box& box, float roomWidth, Align align);

/// Gives a box its frame within `room`, which includes the margin.
void PlaceAligned(Box& box, const Rect& room, Align across, Align down);
void PlaceAnchored(Box& box, const Rect& room);
/// The height that `PlaceAnchored` needs.
float AnchoredHeight(Box& box, float roomWidth);

}  // namespace vask
