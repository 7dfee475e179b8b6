#pragma once

#include <vector>

#include "base/Fields.h"
#include "engine/ui/Layout.h"

namespace vask {

/// Where the children of a row or column stand along it when they leave room.
enum class Justify { Start, Center, End, SpaceBetween };

constexpr auto EnumNames(Justify) {
    return Names("start", "center", "end", "spaceBetween");
}

/// What a row and a column share: children one after another, those that fill sharing out the rest.
class Line : public Layout {
public:
    float gap = 0;
    Align align;  ///< Across the line.
    Justify justify = Justify::Start;

    FIELDS(gap, align, justify)

protected:
    /// One child's stretch of the line, margin included.
    struct Span {
        float size = 0;
        float min = 0;
        float max = 0;
        float grow = 0;
        float start = 0;
    };

    explicit Line(Align usual) : align(usual) {}

    float GapsBetween(size_t count) const;
    /// Grows or shrinks the spans to suit `length`, and gives each its start.
    void Distribute(std::vector<Span>& spans, float length) const;
};

/// Children from left to right. When they do not fit, those without a fixed width give way.
class Row : public Line {
public:
    Row() : Line(Align::Center) {}

    float WidthOf(Children children) const override;
    float HeightOf(Children children, float width) const override;
    void Arrange(Children children, const Rect& room) const override;

private:
    std::vector<Span> Divide(Children children, float width) const;
};

/// Children from top to bottom.
class Column : public Line {
public:
    Column() : Line(Align::Stretch) {}

    float WidthOf(Children children) const override;
    float HeightOf(Children children, float width) const override;
    void Arrange(Children children, const Rect& room) const override;
};

}  // namespace vask
