#pragma once

#include <array>
#include <string>

#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"

namespace vask {

/// What the cook's index says of one picture. Its frames lie side by side; all measures are of one frame.
struct SpriteInfo {
    int width = 0;
    int height = 0;
    int frames = 1;
    std::array<float, 2> pivot{};
    std::array<float, 4> border{};

    FIELDS(width, height, frames, pivot, border)
};

/// One cooked picture, whose pixels are in memory only while it is in use.
class SpriteSheet : public Tracked {
public:
    SpriteSheet(std::string path, const SpriteInfo& info) : path_(std::move(path)), info_(info) {}

    const std::string& path() const { return path_; }
    const SpriteInfo& info() const { return info_; }

    /// Empty when the file cannot be read, which is logged once.
    const Texture& texture();
    /// Frees the pixels unless they were asked for since the last call.
    void DropIfUnused();

private:
    std::string path_;
    SpriteInfo info_;
    Texture texture_;
    bool isUsed_ = false;
    bool isBroken_ = false;
};

}  // namespace vask
