/*
 * Expands a drawing fragment into SVG in two passes. The Substituter first eats the fragment from
 * front to back, writing colours and numbers into the body and collecting the gradients that it
 * meets. These go into one `<defs>` ahead of the body. Repeat then replaces the mirror and wrap
 * tags by copies, which already hold finished values and share the gradients. A fault in the first
 * pass ends the work with its error.
 */
#include "cook/drawing/Drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"

namespace vask {
namespace {

constexpr float kFootLift = -5;
constexpr float kBodyBob = -1.5f;
constexpr float kSwingDegrees = 28;

std::string TwoToneGradient(std::string_view id, const Ramp& ramp) {
    // The base colour holds up to 0.72 and the shade starts at 0.73, which makes a nearly hard
    // edge between two flat tones.
    return fmt::format(R"(<radialGradient id="{}" cx="40%" cy="28%" r="80%"><stop offset="0" stop-color="#{}"/>)"
                       R"(<stop offset="0.72" stop-color="#{}"/><stop offset="0.73" stop-color="#{}"/>)"
                       R"(<stop offset="1" stop-color="#{}"/></radialGradient>)",
                       id, ramp.base, ramp.base, ramp.shade, ramp.shade);
}

/// The value at `progress` along evenly spaced keys, written as in "0~40~10".
Result<float> Tweened(std::string_view text, float progress) {
    std::vector<float> keys;
    for (const std::string_view piece : Split(text, '~')) {
        const std::optional<float> key = ParseFloat(piece);
        if (!key) return Fail("unknown placeholder {{{}}}", text);
        keys.push_back(*key);
    }
    // For "0~40~10" at progress 0.75 the position is 1.5, halfway from 40 to 10, which gives 25.
    // At progress 1 it is 2, the last key, and the min below keeps the next index inside the list.
    // Progress must lie within 0 to 1.
    const float position = progress * static_cast<float>(keys.size() - 1);
    const size_t before = static_cast<size_t>(position);
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - std::floor(position));
}

// The one-letter names follow the walk: at step -1, R gives -5, L 0, B -1.5, S -28 and T 28. Any
// other name is read as a list of keys.
Result<float> PlaceholderValue(std::string_view name, const DrawingInputs& inputs) {
    const float step = static_cast<float>(inputs.step);
    if (name == "L") return step > 0 ? kFootLift : 0;
    if (name == "R") return step < 0 ? kFootLift : 0;
    if (name == "B") return step != 0 ? kBodyBob : 0;
    if (name == "S") return kSwingDegrees * step;
    if (name == "T") return -kSwingDegrees * step;
    return Tweened(name, inputs.progress);
}

/// Replaces the colours and placeholders of one fragment, front to back, and drops its comments.
class Substituter {
public:
    Substituter(std::string_view fragment, const Palette& palette, const DrawingInputs& inputs)
        : rest_(fragment), palette_(palette), inputs_(inputs) {}

    // The gradients are known only when the whole fragment has been read, so the definitions are
    // put in front at the end.
    Result<std::string> Run() {
        while (!rest_.empty()) {
            if (const Status taken = TakeNext(); !taken) return taken.error();
        }
        std::string definitions;
        for (const auto& [id, ramp] : gradients_) definitions += TwoToneGradient(id, *ramp);
        return fmt::format("<defs>{}</defs>{}", definitions, body_);
    }

private:
    Status TakeNext() {
        if (Skip("$")) return TakeFlatColour();
        if (Skip("@")) return TakeTwoTone();
        if (Skip("{")) return TakePlaceholder();
        if (Skip("<!--")) {
            // Without a closing mark, find gives npos, Take eats the rest and the Skip below
            // fails.
            Take(rest_.find("-->"));
            return Skip("-->") ? Status() : Fail("a comment is never closed");
        }
        // The search starts at 1, so a `<` that opens an ordinary tag is taken as text, and each
        // call eats at least one character.
        body_ += Take(rest_.find_first_of("$@{<", 1));
        return {};
    }

    Status TakeFlatColour() {
        const Result<const Ramp*> ramp = TakeRamp();
        if (!ramp) return ramp.error();
        body_ += '#';
        // A sign right after the name belongs to the colour: for a ramp called red, `$red+` gives
        // its light tone and `$red-` its shade.
        body_ += Skip("+") ? (*ramp)->light : Skip("-") ? (*ramp)->shade : (*ramp)->base;
        return {};
    }

    Status TakeTwoTone() {
        const Result<const Ramp*> ramp = TakeRamp();
        if (!ramp) return ramp.error();
        // The id is made of the two colours that the gradient uses, so ramps that agree in both
        // share one definition.
        const std::string id = "tone" + (*ramp)->base + (*ramp)->shade;
        gradients_[id] = *ramp;
        body_ += fmt::format("url(#{})", id);
        return {};
    }

    Status TakePlaceholder() {
        // Stopping at a quote as well keeps an unclosed placeholder from running out of its
        // attribute to some later brace.
        const std::string_view name = Take(rest_.find_first_of("}\""));
        if (!Skip("}")) return Fail("the placeholder {{{} is never closed", name);
        const Result<float> value = PlaceholderValue(name, inputs_);
        if (!value) return value.error();
        body_ += fmt::format("{:.3f}", *value);
        return {};
    }

    // Reads the letters of a name and finds its ramp, going through the slots for A, B and C.
    // Palette files allow only small letters, so no ramp of theirs can clash with a slot. On
    // success the pointer is not null and points into the palette.
    Result<const Ramp*> TakeRamp() {
        const auto end = std::find_if(rest_.begin(), rest_.end(), [](unsigned char c) { return !std::isalpha(c); });
        std::string_view name = Take(end - rest_.begin());
        if (name == "A" || name == "B" || name == "C") {
            const std::string& filling = inputs_.slots[name[0] - 'A'];
            if (filling.empty()) return Fail("slot {} is not filled", name);
            name = filling;
        }
        if (const Ramp* ramp = palette_.Find(name)) return ramp;
        return Fail("unknown ramp \"{}\"", name);
    }

    // Eats up to `count` characters. A count past the end, npos included, takes all that is left.
    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Eats `text` if it comes next and tells whether it did. `text` must not be empty, or the
    // answer is false.
    bool Skip(std::string_view text) { return rest_.starts_with(text) && !Take(text.size()).empty(); }

    std::string_view rest_;
    const Palette& palette_;
    const DrawingInputs& inputs_;
    std::map<std::string, const Ramp*> gradients_;
    std::string body_;
};

/// Replaces each `<tag>...</tag>`, innermost first, by its content and a copy of that under each transform.
/// A tag without its partner stays, for the SVG check to report.
void Repeat(std::string& markup, std::string_view tag, const std::vector<std::string>& transforms) {
    const std::string opening = fmt::format("<{}>", tag);
    const std::string closing = fmt::format("</{}>", tag);
    for (size_t end = markup.find(closing); end != markup.npos; end = markup.find(closing)) {
        // The nearest opening before the first closing tag encloses no other pair of its kind. So
        // each round removes one pair and the loop ends.
        const size_t start = markup.rfind(opening, end);
        if (start == markup.npos) return;
        const std::string content = markup.substr(start + opening.size(), end - start - opening.size());
        std::string copies = content;
        for (const std::string& transform : transforms) {
            copies += fmt::format(R"(<g transform="{}">{}</g>)", transform, content);
        }
        markup.replace(start, end + closing.size() - start, copies);
    }
}

std::vector<std::string> ShiftsToNeighbours(float width, float height) {
    std::vector<std::string> shifts;
    for (const float y : {-height, 0.f, height}) {
        for (const float x : {-width, 0.f, width}) {
            // The middle is left out because Repeat keeps the content itself in place, which
            // leaves eight shifts.
            if (x != 0 || y != 0) shifts.push_back(fmt::format("translate({} {})", x, y));
        }
    }
    return shifts;
}

}  // namespace

Result<std::string> ExpandDrawing(std::string_view fragment, const Palette& palette, const DrawingInputs& inputs) {
    Result<std::string> markup = Substituter(fragment, palette, inputs).Run();
    if (!markup) return markup;
    const auto [width, height] = inputs.canvas;
    // The matrix sends x to width - x, so on a canvas 128 wide 30 lands at 98. A wrap inside a
    // mirror is copied with its tags here, and the next call expands both copies.
    Repeat(*markup, "mirror", {fmt::format("matrix(-1 0 0 1 {} 0)", width)});
    Repeat(*markup, "wrap", ShiftsToNeighbours(width, height));
    return markup;
}

}  // namespace vask
