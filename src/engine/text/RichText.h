#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/Color.h"

namespace vask {

/// One character of a text, with the colour that a tag gave it.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// A line end, a tab or the like: it has no glyph.
constexpr bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

/// Reads the tags of a text: `<color=yellow>` or `<color=#FFA500>` up to `</color>`, which may nest, and `<lt>` for
/// a "<". Whatever else looks like a tag stays as it is written.
std::vector<Letter> ReadRichText(std::string_view text);

/// The letters of a text in which nothing is a tag.
std::vector<Letter> ReadLiteralText(std::string_view text);

/// The text as it reads on screen.
std::string StripTags(std::string_view text);

/// Makes a player's text safe to put into a sentence that has tags: it will be shown exactly as it is.
std::string EscapeTags(std::string_view text);

}  // namespace vask
