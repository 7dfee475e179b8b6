/*
 * Sizes and places single boxes, for the layouts to build on. An anchor becomes one alignment for
 * each axis; the width is settled first, because the height depends on it, and the frame follows
 * from both. Measuring and placing share `WidthIn`, so that a measured height matches the width
 * that the box is later given.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Box.h"

namespace vask {
namespace {

struct Alignment {
    Align across;
    Align down;
};

Alignment AlignmentOf(Anchor anchor) {
    using enum Align;
    switch (anchor) {
        case Anchor::Fill:
            break;
        case Anchor::Center:
            return {Center, Center};
        case Anchor::Top:
            return {Center, Start};
        case Anchor::Bottom:
            return {Center, End};
        case Anchor::Left:
            return {Start, Center};
        case Anchor::Right:
            return {End, Center};
        case Anchor::TopLeft:
            return {Start, Start};
        case Anchor::TopRight:
            return {End, Start};
        case Anchor::BottomLeft:
            return {Start, End};
        case Anchor::BottomRight:
            return {End, End};
    }
    // `Fill` breaks out of the switch to get here.
    return {Stretch, Stretch};
}

bool IsFilling(Length length, Align align) {
    // An `Auto` length fills only when stretched; with any other alignment it takes its preferred
    // size.
    return length.kind == Length::Kind::Fill || (length.kind == Length::Kind::Auto && align == Align::Stretch);
}

/// Content gives way to its parent's edges, unless it was placed to reach past them.
bool MayOverflow(const Box& box, Length length) {
    return box.isFloating || length.kind == Length::Kind::Fixed;
}

float StartOf(float spare, Align align) {
    if (align == Align::Start) return 0;
    // `Stretch` centres too, which matters for a box that does not fill: 60 wide in a room of 100,
    // it starts at 20. A negative spare makes a centred box stick out equally on both sides.
    return align == Align::End ? spare : spare / 2;
}

/// The width that a box takes in `room`, which is without its margin.
float WidthIn(Box& box, float room, Align align) {
    if (IsFilling(box.width, align)) return box.LimitWidth(room);
    const float preferred = box.PreferredWidth();
    // A box that prefers 150 in a room of 100 is cut to 100 unless it is fixed or floating.
    // `LimitWidth` comes last, so its result stands even against the room.
    return MayOverflow(box, box.width) ? preferred : box.LimitWidth(std::min(preferred, room));
}

float HeightIn(Box& box, float width, float room, Align align) {
    if (IsFilling(box.height, align)) return box.LimitHeight(room);
    const float preferred = box.PreferredHeight(width);
    return MayOverflow(box, box.height) ? preferred : box.LimitHeight(std::min(preferred, room));
}

}  // namespace

float OuterWidth(Box& box) {
    return box.PreferredWidth() + box.margin.horizontal();
}

float OuterHeight(Box& box, float roomWidth, Align align) {
    return box.PreferredHeight(WidthIn(box, roomWidth - box.margin.horizontal(), align)) + box.margin.vertical();
}

void PlaceAligned(Box& box, const Rect& room, Align across, Align down) {
    const Rect inner = box.margin.Shrink(room);
    const float width = WidthIn(box, inner.w, across);
    const float height = HeightIn(box, width, inner.h, down);
    // The offset is added after the alignment, so it moves the box without changing its size.
    box.SetFrame({inner.x + StartOf(inner.w - width, across) + box.offset.x,
                  inner.y + StartOf(inner.h - height, down) + box.offset.y, width, height});
}

void PlaceAnchored(Box& box, const Rect& room) {
    const Alignment alignment = AlignmentOf(box.anchor);
    PlaceAligned(box, room, alignment.across, alignment.down);
}

float AnchoredHeight(Box& box, float roomWidth) {
    return OuterHeight(box, roomWidth, AlignmentOf(box.anchor).across);
}

}  // namespace vask
