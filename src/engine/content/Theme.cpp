/*
 * Loads the shared theme once, when constructed, and looks up colours in it.
 */
#include "engine/content/Theme.h"

#include <charconv>

#include "engine/content/Assets.h"

namespace vask {

Theme::Theme() {
    // A missing theme file is allowed and isn't logged; an unreadable one is. Either way theme_
    // stays empty.
    if (!Assets::Get().Has(kFile)) return;
    Result<Json> theme = Assets::Get().ReadJson(kFile);
    if (theme) {
        theme_ = std::move(*theme);
    } else {
        LogError("{}", theme.error().message);
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    if (text.starts_with('#')) return Color::Parse(text);

    const size_t colon = text.find(':');
    std::optional<Color> color = Color::Parse(theme_["colors"][text.substr(0, colon)].string());
    if (!color || colon == text.npos) return color;

    const char* end = text.data() + text.size();
    // Overwrites the alpha of the named colour: "ink:0.6" gives ink with an alpha of 0.6. The
    // number has to reach the end of the text, so "ink:" and "ink:0.6x" give no colour.
    const auto [stop, fault] = std::from_chars(text.data() + colon + 1, end, color->a);
    return stop == end && fault == std::errc{} ? color : std::nullopt;
}

}  // namespace vask
