/*
 * Reads named colour ramps from palette text and looks them up for drawings. The constructor
 * enters `ink` first, so a file that defines it again is refused as a duplicate.
 */
#include "cook/drawing/Palette.h"

#include <algorithm>

#include "base/text/Strings.h"
#include "cook/Text.h"
#include "cook/image/Bitmap.h"

namespace vask {
namespace {

bool IsRampName(std::string_view word) {
    return word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == word.npos;
}

bool IsHexColour(std::string_view word) {
    return word.size() == 6 && word.find_first_not_of("0123456789abcdefABCDEF") == word.npos;
}

}  // namespace

Palette::Palette() {
    const std::string ink = fmt::format("{:02x}{:02x}{:02x}", kInk.r, kInk.g, kInk.b);
    // All three tones are the same, so a tone sign after `ink` changes nothing.
    ramps_["ink"] = {ink, ink, ink};
}

Status Palette::Add(std::string_view text, std::string_view file) {
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string> words = WordsOf(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words.size() != 4 || !IsRampName(words[0]) || !std::all_of(words.begin() + 1, words.end(), IsHexColour)) {
            return Fail("{}: {}: expected a name in small letters and three colours as rrggbb", file, words[0]);
        }
        // emplace leaves an existing ramp as it was. Ramps from lines before a fault stay in the
        // palette.
        if (!ramps_.emplace(words[0], Ramp{words[1], words[2], words[3]}).second) {
            return Fail("{}: the ramp {} exists already", file, words[0]);
        }
    }
    return {};
}

// The pointer stays valid while more ramps are added, since a std::map does not move its entries.
const Ramp* Palette::Find(std::string_view name) const {
    const auto found = ramps_.find(name);
    return found == ramps_.end() ? nullptr : &found->second;
}

}  // namespace vask
