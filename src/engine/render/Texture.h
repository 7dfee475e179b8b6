#pragma once

#include <cstdint>
#include <memory>

#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"

namespace vask {

class TextureData;

/// A picture that a `Canvas` can draw; false when empty. Copies share the picture, which never changes.
/// Making one needs no window: its pixels reach the renderer when it is first drawn.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap);

    explicit operator bool() const { return data_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

private:
    friend class Blitter;

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<TextureData> data_;
};

}  // namespace vask
