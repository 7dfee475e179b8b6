/*
 * Lays children out one after another in a row or column. Each child becomes a span with a size
 * and limits, margin included; `Distribute` fits the spans to the length and sets their starts,
 * and `PlaceAligned` then puts each child into its span. A row divides its width for measuring its
 * height as well as for arranging, since the heights depend on the divided widths. Spans stay in
 * the order of the children and are matched to them by index.
 */
#include "engine/ui/Line.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Box.h"

namespace vask {
namespace {

/// Shares `amount`, which may be negative, among the spans by weight. A span that meets its limit drops out, and the
/// others share what it could not take. Returns what none of them could.
template <class Span, class WeightOf>
float Share(std::vector<Span>& spans, float amount, WeightOf weightOf) {
    constexpr float kNegligible = 0.01f;
    // A round that leaves something over has brought at least one span to its limit, so there need
    // be no more rounds than spans.
    for (size_t round = 0; round < spans.size() && std::abs(amount) > kNegligible; ++round) {
        // The direction is fixed for the whole round, because `amount` changes while the spans are
        // being resized.
        const auto openWeight = [&, isGrowing = amount > 0](const Span& span) {
            return (isGrowing ? span.size < span.max : span.size > span.min) ? weightOf(span) : 0.f;
        };
        float total = 0;
        for (const Span& span : spans) total += openWeight(span);
        if (total <= 0) break;

        // Take 100 for two empty spans of weight 1, the first limited to 30. The first round gives
        // them 30 and 50, and the second gives the remaining 20 to the second span.
        const float unit = amount / total;
        for (Span& span : spans) {
            const float size = std::clamp(span.size + unit * openWeight(span), span.min, span.max);
            amount -= size - span.size;
            span.size = size;
        }
    }
    return amount;
}

}  // namespace

float Line::GapsBetween(size_t count) const {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

void Line::Distribute(std::vector<Span>& spans, float length) const {
    float spare = length - GapsBetween(spans.size());
    for (const Span& span : spans) spare -= span.size;
    const bool isCrowded = spare < 0;
    // Crowded spans shrink in proportion to their size: 100 and 300 in a length of 300, without a
    // gap, become 75 and 225 if their minimums allow. A shortage that remains counts as no spare
    // room, so the line starts at 0 and runs past its end.
    spare = std::max(0.f, Share(spans, spare, [&](const Span& span) { return isCrowded ? span.size : span.grow; }));

    float at = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
    // A single child has no gap to widen, and the check avoids dividing by zero; it stays at the
    // start.
    const bool isSpread = justify == Justify::SpaceBetween && spans.size() > 1;
    const float step = gap + (isSpread ? spare / static_cast<float>(spans.size() - 1) : 0);
    for (Span& span : spans) {
        span.start = at;
        at += span.size + step;
    }
}

float Row::WidthOf(Children children) const {
    float width = GapsBetween(children.size());
    for (Box* child : children) width += OuterWidth(*child);
    return width;
}

float Row::HeightOf(Children children, float width) const {
    const std::vector<Span> spans = Divide(children, width);
    float height = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        // `Stretch` because the width is already divided, and `Arrange` places the child with the
        // same alignment.
        height = std::max(height, OuterHeight(*children[i], spans[i].size, Align::Stretch));
    }
    return height;
}

void Row::Arrange(Children children, const Rect& room) const {
    const std::vector<Span> spans = Divide(children, room.w);
    for (size_t i = 0; i < spans.size(); ++i) {
        PlaceAligned(*children[i], {room.x + spans[i].start, room.y, spans[i].size, room.h}, Align::Stretch, align);
    }
}

std::vector<Line::Span> Row::Divide(Children children, float width) const {
    std::vector<Span> spans;
    for (Box* child : children) {
        const float least = child->LimitWidth(0) + child->margin.horizontal();
        if (child->width.kind == Length::Kind::Fill) {
            const float most = child->LimitWidth(Box::kUnlimited) + child->margin.horizontal();
            // A filling child starts at its least size and grows by its weight.
            spans.push_back({least, least, most, child->grow});
        } else {
            const float size = OuterWidth(*child);
            // The maximum equals the size, so this child does not grow. Unless its width is fixed,
            // it can shrink to its least.
            spans.push_back({size, child->width.kind == Length::Kind::Fixed ? size : least, size});
        }
    }
    Distribute(spans, width);
    return spans;
}

float Column::WidthOf(Children children) const {
    float width = 0;
    for (Box* child : children) width = std::max(width, OuterWidth(*child));
    return width;
}

float Column::HeightOf(Children children, float width) const {
    float height = GapsBetween(children.size());
    for (Box* child : children) height += OuterHeight(*child, width, align);
    return height;
}

void Column::Arrange(Children children, const Rect& room) const {
    std::vector<Span> spans;
    for (Box* child : children) {
        if (child->height.kind == Length::Kind::Fill) {
            const float least = child->LimitHeight(0) + child->margin.vertical();
            const float most = child->LimitHeight(Box::kUnlimited) + child->margin.vertical();
            spans.push_back({least, least, most, child->grow});
        } else {
            const float size = OuterHeight(*child, room.w, align);
            // With equal limits the height cannot change, so children that are too tall together
            // run past the bottom.
            spans.push_back({size, size, size});
        }
    }
    Distribute(spans, room.h);
    for (size_t i = 0; i < spans.size(); ++i) {
        PlaceAligned(*children[i], {room.x, room.y + spans[i].start, room.w, spans[i].size}, align, Align::Stretch);
    }
}

}  // namespace vask
