/*
 * Checks SVG markup in a single walk and stops at the first fault. The Checker cuts off one tag at
 * a time: opening tags go on a stack that closing tags must match, and their attributes pass on to
 * the checks for path data and paints. Ids are gathered on the way, so a gradient must stand
 * before the shape that uses it. The stack and the ids are views into the markup, which must
 * outlive the Checker.
 */
#include "cook/drawing/SvgCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace vask {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// Word lists; every word stands between spaces.
constexpr std::string_view kElements =
    " g path rect circle ellipse line polyline polygon defs linearGradient radialGradient stop ";
constexpr std::string_view kAttributes =
    " d fill stroke stroke-width transform opacity x y width height rx ry cx cy r x1 y1 x2 y2 points id fill-rule"
    " fill-opacity stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray stroke-dashoffset"
    " offset stop-color stop-opacity gradientUnits gradientTransform ";
constexpr std::string_view kPaints = " fill stroke stop-color ";
constexpr std::string_view kGradientCoordinates = " x1 y1 x2 y2 cx cy r ";

// A match counts only with a space on both sides. Among the attributes, "r" is first met inside
// "stroke" and passed over until the word itself turns up. Starting at 1 makes sure that there is
// a character before the match.
bool IsIn(std::string_view list, std::string_view word) {
    if (word.empty()) return false;
    for (size_t at = list.find(word, 1); at != list.npos; at = list.find(word, at + 1)) {
        if (list[at - 1] == ' ' && list.substr(at + word.size()).starts_with(' ')) return true;
    }
    return false;
}

std::string_view WithoutLeading(std::string_view text, std::string_view characters) {
    // If nothing else is left, find gives npos. The min turns that into the size, so the result is
    // empty where substr would throw.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// The loader reads an arc's two flags as whole numbers, so "a5 5 0 016 6" loses its place.
Status CheckPathData(std::string_view data) {
    constexpr int kArcArguments = 7;
    // from_chars accepts no leading plus, so a plus is skipped like a separator.
    constexpr std::string_view kSeparators = " \t\r\n,+";
    bool isArc = false;
    int argument = 0;
    while (!(data = WithoutLeading(data, kSeparators)).empty()) {
        if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(data[0]) != data.npos) {
            isArc = data[0] == 'A' || data[0] == 'a';
            argument = 0;
            data.remove_prefix(1);
            continue;
        }
        float number = 0;
        // from_chars stops where the number can't go on, so "3-2" is read as 3 and -2, and "1.5.5"
        // as 1.5 and .5. It also accepts "inf" and "nan", which the test for finite numbers
        // refuses.
        const size_t length = std::from_chars(data.data(), data.data() + data.size(), number).ptr - data.data();
        if (length == 0 || !std::isfinite(number)) return Fail("bad path data at \"{}\"", data.substr(0, 16));
        // One letter may be followed by several arcs, so the place is counted modulo 7. In "a5 5 0
        // 016 6" argument 3 reads as "016", three characters long, and fails; "a5 5 0 0 1 6 6"
        // passes.
        const bool isFlag = isArc && (argument % kArcArguments == 3 || argument % kArcArguments == 4);
        if (isFlag && length != 1) return Fail("arc flags must stand apart, at \"{}\"", data.substr(0, 16));
        data.remove_prefix(length);
        ++argument;
    }
    return {};
}

/// Walks over the tags of one fragment.
class Checker {
public:
    Status Run(std::string_view markup) {
        while (!(markup = WithoutLeading(markup, kSpace)).empty()) {
            const size_t end = markup.find('>');
            // Only white space may stand between tags.
            if (markup[0] != '<' || end == markup.npos) return Fail("stray text \"{}\"", markup.substr(0, 24));
            const std::string_view tag = markup.substr(1, end - 1);
            if (Status checked = tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); !checked) return checked;
            markup.remove_prefix(end + 1);
        }
        return open_.empty() ? Status() : Fail("<{}> is never closed", open_.back());
    }

private:
    Status Close(std::string_view element) {
        // Only the innermost open element may be closed, so `<g><path></g>` fails with path still
        // on top.
        if (open_.empty() || open_.back() != element) return Fail("</{}> closes nothing", element);
        open_.pop_back();
        return {};
    }

    Status Open(std::string_view tag) {
        const bool isEmpty = tag.ends_with('/');
        if (isEmpty) tag.remove_suffix(1);
        const std::string_view element = tag.substr(0, tag.find_first_of(kSpace));
        // ExpandDrawing has already replaced the plain pairs. What arrives here has attributes or
        // lacks its partner, and gets a message of its own.
        if (element == "mirror" || element == "wrap")
            return Fail("<{}> needs a closing tag and no attributes", element);
        if (!IsIn(kElements, element)) return Fail("<{}> is not supported", element);
        if (!isEmpty) open_.push_back(element);
        // Unless the tag mentions userSpaceOnUse, a gradient's coordinates must be percentages:
        // cx="40%" passes and cx="0.4" fails. A bare 0 is allowed.
        const bool needsPercent = element.ends_with("Gradient") && tag.find("userSpaceOnUse") == tag.npos;
        return CheckAttributes(tag.substr(element.size()), needsPercent);
    }

    Status CheckAttributes(std::string_view text, bool needsPercent) {
        while (!(text = WithoutLeading(text, kSpace)).empty()) {
            const size_t equals = text.find("=\"");
            // A missing `="` passes its npos on to `end`, so one test covers that and a missing
            // closing quote.
            const size_t end = equals == text.npos ? equals : text.find('"', equals + 2);
            if (end == text.npos) return Fail("expected name=\"value\" at \"{}\"", text.substr(0, 24));
            const std::string_view name = text.substr(0, equals);
            const std::string_view value = text.substr(equals + 2, end - equals - 2);
            if (needsPercent && IsIn(kGradientCoordinates, name) && !value.ends_with('%') && value != "0") {
                return Fail("the gradient coordinate {}=\"{}\" must be a percentage", name, value);
            }
            if (Status checked = CheckAttribute(name, value); !checked) return checked;
            text.remove_prefix(end + 1);
        }
        return {};
    }

    Status CheckAttribute(std::string_view name, std::string_view value) {
        if (!IsIn(kAttributes, name)) return Fail("the attribute {} is not supported", name);
        // The id is noted as soon as it is read, which lets CheckPaint accept only those that came
        // earlier.
        if (name == "id") ids_.insert(value);
        if (name == "d") return CheckPathData(value);
        return IsIn(kPaints, name) ? CheckPaint(value) : Status();
    }

    Status CheckPaint(std::string_view paint) const {
        if (paint.starts_with("url(#") && paint.ends_with(')')) {
            // The 6 counts the five characters of `url(#` and the closing bracket: "url(#tone)"
            // has 10, which leaves the 4 of "tone".
            const std::string_view id = paint.substr(5, paint.size() - 6);
            return ids_.contains(id) ? Status() : Fail("the gradient {} is not defined before its use", id);
        }
        // The sizes 4 and 7 include the `#`, so forms with alpha digits are refused.
        const bool isHex =
            paint.starts_with('#') && (paint.size() == 4 || paint.size() == 7) &&
            std::all_of(paint.begin() + 1, paint.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (isHex || paint == "none") return {};
        return Fail("the colour \"{}\" is not supported: use a ramp, #rgb or #rrggbb, with opacity apart", paint);
    }

    std::vector<std::string_view> open_;
    std::set<std::string_view> ids_;
};

}  // namespace

Status CheckSvg(std::string_view markup) {
    return Checker().Run(markup);
}

}  // namespace vask
