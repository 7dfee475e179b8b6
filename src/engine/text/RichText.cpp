/*
 * Parses tagged text by trimming a view from the front: each round takes off one colour tag or
 * else one letter, until nothing is left. A stack holds the open colours, and a letter copies the
 * one on top. Stripping tags runs through the same parser, so the plain text matches the letters
 * that are drawn.
 */
#include "engine/text/RichText.h"

#include "base/text/Utf8.h"

namespace vask {
namespace {

constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr std::string_view kLessThan = "<lt>";

/// Light enough to read inside a dark outline.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xff5a52},  {"orange", 0xffa53d}, {"yellow", 0xffe14d}, {"green", 0x7fe05a}, {"cyan", 0x62e6f0},
    {"blue", 0x5aa9ff}, {"purple", 0xc08cff}, {"grey", 0xa9a4b8},   {"white", 0xffffff}, {"black", 0x000000},
};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == value) return Color::FromRgb(rgb);
    }
    return Color::Parse(value);
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes a colour tag off the front of the text, if there is a sound one, and applies it to the stack of colours.
bool TakeColorTag(std::string_view& text, std::vector<Color>& colors) {
    // With no colour open, an end tag fails this test and the one for a start tag, so it comes out
    // as ordinary letters.
    if (!colors.empty() && Skip(text, kColorEnd)) {
        colors.pop_back();
        return true;
    }
    // Works on a copy, so that a tag without ">" or with an unknown colour leaves `text` whole and
    // its "<" is read as a letter.
    std::string_view rest = text;
    if (!Skip(rest, kColorStart)) return false;
    const size_t end = rest.find('>');
    const std::optional<Color> color = end == rest.npos ? std::nullopt : ReadColor(rest.substr(0, end));
    if (!color) return false;
    colors.push_back(*color);
    text = rest.substr(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    size_t length = 0;
    const char32_t code = NextUtf8(text, length);
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeColorTag(text, colors)) continue;
        // The "<" made here is not parsed again: "<lt>color=red>" reads as "<color=red>".
        letters.push_back({Skip(text, kLessThan) ? U'<' : TakeCharacter(text)});
        // In "<color=red>a<color=blue>b</color>c" the pop uncovers red again for "c". Outside all
        // tags the colour stays unset.
        if (!colors.empty()) letters.back().color = colors.back();
    }
    return letters;
}

std::vector<Letter> ReadLiteralText(std::string_view text) {
    std::vector<Letter> letters;
    while (!text.empty()) letters.push_back({TakeCharacter(text)});
    return letters;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const Letter& letter : ReadRichText(text)) AppendUtf8(plain, letter.code);
    return plain;
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    // Works byte by byte, which keeps longer UTF-8 sequences intact because none of their bytes
    // equals "<".
    for (const char c : text) escaped += c == '<' ? kLessThan : std::string_view(&c, 1);
    return escaped;
}

}  // namespace vask
