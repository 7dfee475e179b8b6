#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

// What a read-only record remembers of how it is shown.

namespace vask {

/// A text in the language that was selected when it was first read or last chosen.
class LocalizedCache {
public:
    const std::string& Get(const std::string& japanese, const std::string& english) const;
    void Choose(const std::string& japanese, const std::string& english) const;

private:
    mutable std::optional<std::string> text_;
};

/// A sprite that is looked for on each read until it is found.
class SpriteCache {
public:
    Sprite Get(std::string_view folder, std::string_view name) const;

private:
    mutable Sprite sprite_;
};

}  // namespace vask
