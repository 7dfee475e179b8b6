#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace vask {
namespace {

constexpr char32_t kEllipsis = U'…';
/// From the top of a line, in multiples of the size. It puts capitals and kana in the middle.
constexpr float kBaseline = 0.97f;
/// A box made from a measured size must hold that text again, however the sums in between were rounded.
constexpr float kSlack = 0.05f;

using Line = std::span<const Letter>;

Line TrimEnd(Line line) {
    while (!line.empty() && IsBreakingSpace(line.back().code)) line = line.first(line.size() - 1);
    return line;
}

/// The letters up to the end of the paragraph.
Line ParagraphOf(Line letters) {
    size_t end = 0;
    while (end < letters.size() && letters[end].code != U'\n') ++end;
    return letters.first(end);
}

/// Whether the paragraph is a single letter of Japanese with only the marks that cling to it ("ぞ。"), which looks
/// stranded on a last line of its own. A word or a number ("1,000G") is not: it is whole on a line.
bool IsStranded(Line paragraph) {
    if (paragraph.empty() || !IsWide(paragraph.front().code)) return false;
    for (size_t i = 1; i < paragraph.size(); ++i) {
        if (CanBreakBetween(paragraph[i - 1].code, paragraph[i].code)) return false;
    }
    return true;
}

/// Sets one text at one size.
class Typesetter {
public:
    Typesetter(Line letters, const TextStyle& style, float fontSize, Vec2 box)
        : style_(style), fontSize_(fontSize), room_{box.x + kSlack, box.y + kSlack} {
        while (!letters.empty()) letters = TakeLine(letters);
    }

    bool IsFitting() const { return Width() <= room_.x && HeightOf(lines_.size()) <= room_.y; }
    bool hasSplitWord() const { return hasSplitWord_; }

    /// Drops the lines below the box and shortens those that are too wide for it.
    void Cut() {
        const size_t count = lines_.size();
        while (lines_.size() > 1 && HeightOf(lines_.size()) > room_.y) lines_.pop_back();
        for (std::vector<Letter>& line : lines_) {
            const bool isContinued = lines_.size() < count && &line == &lines_.back();
            if (isContinued || WidthOf(line) > room_.x) EndInEllipsis(line);
        }
    }

    TextLayout Place() const {
        TextLayout layout{.size = {Width(), HeightOf(lines_.size())},
                          .fontSize = fontSize_,
                          .lineCount = static_cast<int>(lines_.size()),
                          .isOverflowing = !IsFitting()};
        Vec2 pen{0, kBaseline * fontSize_};
        for (const Line line : lines_) {
            pen.x = (layout.size.x - WidthOf(line)) * AlignmentOf(style_).x;
            for (const Letter& letter : line) {
                layout.glyphs.push_back({letter, pen});
                pen.x += WidthOf({&letter, 1});
            }
            pen.y += style_.lineSpacing * fontSize_;
        }
        return layout;
    }

private:
    /// Adds the first line of the letters and returns the rest.
    Line TakeLine(Line letters) {
        size_t lastBreak = 0;
        float width = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            const char32_t code = letters[i].code;
            if (code == U'\n') return AddLine(letters.first(i), letters.subspan(i + 1));
            width += WidthOf(letters.subspan(i, 1));
            if (i == 0 || !style_.isWrapped) continue;
            if (CanBreakBetween(letters[i - 1].code, code)) lastBreak = i;
            if (width <= room_.x || IsBreakingSpace(code)) continue;

            hasSplitWord_ |= lastBreak == 0;
            const size_t end = lastBreak == 0 ? i : AvoidWidow(letters, lastBreak);
            return AddLine(letters.first(end), letters.subspan(end));
        }
        return AddLine(letters, {});
    }

    /// Where to break instead of at end, so that the paragraph's last line holds more than one letter: Japanese takes
    /// the letters before it down with it, as far back as the line before may break and the last line still fits.
    size_t AvoidWidow(Line letters, size_t end) const {
        const char32_t before = letters[end - 1].code;
        if (IsBreakingSpace(before) || before == U'-' || !IsStranded(ParagraphOf(letters.subspan(end)))) return end;
        for (size_t earlier = end - 1; earlier > 0; --earlier) {
            if (!CanBreakBetween(letters[earlier - 1].code, letters[earlier].code)) continue;
            return WidthOf(ParagraphOf(letters.subspan(earlier))) <= room_.x ? earlier : end;
        }
        return end;
    }

    Line AddLine(Line line, Line rest) {
        line = TrimEnd(line);
        lines_.emplace_back(line.begin(), line.end());
        return rest;
    }

    void EndInEllipsis(std::vector<Letter>& line) const {
        Letter ellipsis{kEllipsis};
        float width = WidthOf(line) + WidthOf({&ellipsis, 1});
        while (!line.empty() && (width > room_.x || IsBreakingSpace(line.back().code))) {
            width -= WidthOf({&line.back(), 1});
            line.pop_back();
        }
        if (!line.empty()) ellipsis.color = line.back().color;
        line.push_back(ellipsis);
    }

    float WidthOf(Line line) const { return WidthOfLetters(line, fontSize_); }

    float Width() const {
        float widest = 0;
        for (const Line line : lines_) widest = std::max(widest, WidthOf(line));
        return widest;
    }

    float HeightOf(size_t lineCount) const {
        if (lineCount == 0) return 0;
        return (kLineHeight + static_cast<float>(lineCount - 1) * style_.lineSpacing) * fontSize_;
    }

    const TextStyle& style_;
    float fontSize_;
    Vec2 room_;
    std::vector<std::vector<Letter>> lines_;
    bool hasSplitWord_ = false;
};

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    for (float fontSize = style.size; fontSize > smallest; --fontSize) {
        const Typesetter attempt(letters, style, fontSize, box);
        if (attempt.IsFitting() && !attempt.hasSplitWord()) return attempt.Place();
    }
    Typesetter last(letters, style, smallest, box);
    if (style.hasEllipsis) last.Cut();
    return last.Place();
}

float WidthOfLetters(std::span<const Letter> letters, float fontSize) {
    float width = 0;
    for (const Letter& letter : letters) width += Fonts::Get().AdvanceOf(letter.code) * fontSize;
    return width;
}

Vec2 AlignmentOf(const TextStyle& style) {
    return {static_cast<float>(style.align) / 2, static_cast<float>(style.verticalAlign) / 2};
}

}  // namespace vask
