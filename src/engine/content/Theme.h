#pragma once

#include <optional>
#include <string_view>

#include "base/Service.h"
#include "base/json/Json.h"
#include "base/math/Color.h"

namespace vask {

/// The named colours and styles that all layouts share, from "theme.json".
class Theme : public Service<Theme> {
public:
    static constexpr std::string_view kFile = "theme.json";

    Theme();

    /// From "#rrggbb", "#rrggbbaa", a name, or a name with an opacity such as "ink:0.6".
    std::optional<Color> FindColor(std::string_view text) const;

    /// The partial object tree of that name, or null.
    const Json* FindStyle(std::string_view name) const { return theme_["styles"].Find(name); }

private:
    Json theme_;
};

}  // namespace vask
