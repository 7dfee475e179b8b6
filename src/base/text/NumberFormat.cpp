/*
 * Formats numbers by working on their decimal digits instead of their binary value. The number is
 * printed and split into whole and decimal digits, while the format is read on its own into a
 * `Style`. `Write` brings the two together: it scales for a percentage, rounds, pads, groups and
 * finally adds the sign and the text around the number, and each of these steps relies on the ones
 * before it. Integers and reals differ only in how their first digits are made, except that NaN
 * and the infinities skip the format.
 */
#include "base/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"

namespace vask {

namespace {

/// Room for any double written without an exponent.
constexpr size_t kMaxDigits = 400;

/// What a format asks for.
struct Style {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    // More decimals than a printed double has, so by default nothing is rounded away.
    size_t maxDecimals = kMaxDigits;
    bool isGrouped = false;
    bool isPercent = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A number as its decimal digits, so that rounding agrees with what a reader sees.
struct Digits {
    bool isNegative = false;
    std::string whole;
    std::string decimals;
};

/// A letter and up to two digits, such as "N0".
std::optional<Style> ReadLetterStyle(std::string_view format) {
    const std::string_view number = format.substr(1);
    // What fails here, such as "#,0" or "N100", is then read as a picture.
    if (number.size() > 2 || !std::all_of(number.begin(), number.end(), IsDigit)) return std::nullopt;
    // A letter alone means two decimals, so "N" acts as "N2". "D" alone does not use this count
    // and asks for one digit.
    const size_t count = ParseInt(number).value_or(2);
    switch (ToUpper(format).front()) {
        case 'N':
            return Style{.minDecimals = count, .maxDecimals = count, .isGrouped = true};
        case 'F':
            return Style{.minDecimals = count, .maxDecimals = count};
        case 'P':
            return Style{
                .minDecimals = count, .maxDecimals = count, .isGrouped = true, .isPercent = true, .suffix = "%"};
        case 'D':
            return Style{.minWhole = number.empty() ? 1 : std::max<size_t>(count, 1), .maxDecimals = 0};
        default:
            return std::nullopt;
    }
}

Style ReadPictureStyle(std::string_view format) {
    const size_t last = format.find_last_of("#0");
    // Without a digit place there is no picture, and the whole format is ignored, its text
    // included.
    if (last == format.npos) return {};
    const size_t first = format.find_first_of("#0.");
    const std::string_view picture = format.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // Only zeros count, so "#,000" asks for three digits and "#.##" for none, which writes 0.5 as
    // ".5".
    return {.minWhole = static_cast<size_t>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .isGrouped = whole.find(',') != whole.npos,
            .isPercent = format.find('%') != format.npos,
            .prefix = format.substr(0, first),
            .suffix = format.substr(last + 1)};
}

Style ReadStyle(std::string_view format) {
    if (format.empty()) return {};
    const std::optional<Style> style = ReadLetterStyle(format);
    return style ? *style : ReadPictureStyle(format);
}

Digits SplitDigits(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    // The flag serves as an offset of 0 or 1 to skip the sign. `Split` gives at least one piece,
    // so the first side exists.
    const std::vector<std::string_view> sides = Split(text.substr(isNegative), '.');
    return {isNegative, std::string(sides[0]), std::string(sides.size() > 1 ? sides[1] : "")};
}

void MultiplyByHundred(Digits& digits) {
    // The added zeros make sure that two digits can move. For 1.5 the decimals "5" become "500",
    // "50" moves over, and 150 with decimals "0" is left.
    digits.decimals += "00";
    digits.whole += digits.decimals.substr(0, 2);
    digits.decimals.erase(0, 2);
}

/// Adds one to the last digit; true when that carries out of the first.
bool Increment(std::string& digits) {
    // A 9 turns to 0 and carries to the left. Empty digits return true, which hands the carry to
    // the whole part when no decimals are kept.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return false;
        *digit = '0';
    }
    return true;
}

/// Rounds, and leaves no zero at either end.
void Round(Digits& digits, size_t decimals) {
    if (digits.decimals.size() > decimals) {
        // The first dropped digit alone decides: 2.675 to two decimals drops a 5, so "67" becomes
        // "68".
        const bool isUp = digits.decimals[decimals] >= '5';
        digits.decimals.resize(decimals);
        // With 9.996 and two decimals, "99" turns to "00", the carry turns "9" to "0", and the 1
        // put in front makes 10.
        if (isUp && Increment(digits.decimals) && Increment(digits.whole)) digits.whole.insert(0, 1, '1');
    }
    // When all digits are zeros the search gives `npos` and everything goes. `Write` puts back the
    // zeros that the style asks for.
    digits.whole.erase(0, digits.whole.find_first_not_of('0'));
    // With no digit but zeros, `npos` plus one wraps to 0 and clears the decimals.
    digits.decimals.erase(digits.decimals.find_last_not_of('0') + 1);
    // So -0.4 in "N0" is written as "0", not "-0".
    if (digits.whole.empty() && digits.decimals.empty()) digits.isNegative = false;
}

std::string Write(Digits digits, const Style& style) {
    if (style.isPercent) MultiplyByHundred(digits);
    Round(digits, style.maxDecimals);
    auto& [isNegative, whole, decimals] = digits;
    if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    if (decimals.size() < style.minDecimals) decimals.resize(style.minDecimals, '0');
    // Works from the right, so that commas already put in do not shift the places still to come:
    // 1234567 becomes "1234,567" and then "1,234,567". Padding zeros are grouped too, as they are
    // already there.
    for (size_t at = whole.size(); style.isGrouped && at > 3;) whole.insert(at -= 3, 1, ',');

    // The sign goes before the prefix: -5 in "$0" is "-$5".
    std::string text = isNegative ? "-" : "";
    text.append(style.prefix).append(whole).append(decimals.empty() ? "" : ".").append(decimals).append(style.suffix);
    return text;
}

template <class T>
std::string FormatReal(T value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char text[kMaxDigits];
    // Without a precision this writes the fewest digits that read back as the same `T`. A float
    // must therefore not be widened first, or 0.1f would show the extra digits of its double.
    const char* end = std::to_chars(text, text + kMaxDigits, value, std::chars_format::fixed).ptr;
    return Write(SplitDigits({text, end}), ReadStyle(format));
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
    return Write(SplitDigits(std::to_string(value)), ReadStyle(format));
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatReal(value, format);
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatReal(value, format);
}

}  // namespace vask
