#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"

namespace vask {

class Json;
class JsonReader;
class SpriteSheet;
class Texture;

/// The margins of a nine-slice picture that keep their size, in pixels.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool isEmpty() const { return left + top + right + bottom <= 0; }
};

/// One frame of a cooked picture: cheap to copy, false when empty. No pixels are read until it is drawn.
/// It is named by its path below `sprites/` without the extension, "Hero/1", or with a frame, "Hero/1#4".
class Sprite {
public:
    Sprite() = default;

    /// Empty, with an error logged, when there is no such sprite.
    static Sprite Load(std::string_view name);
    /// As `Load`, for a sprite that may well be absent: nothing is logged.
    static Sprite Find(std::string_view name);
    /// Every frame of a picture; none, with an error logged, when there is no such picture.
    static std::vector<Sprite> LoadSheet(std::string_view path);
    /// The first frame of every picture below a folder, in the order of their paths.
    static std::vector<Sprite> LoadFolder(std::string_view folder);

    explicit operator bool() const { return static_cast<bool>(sheet_); }
    bool operator==(const Sprite& other) const;

    /// In pixels; zero when empty.
    Vec2 size() const;
    /// The point that stands on the object's position, in pixels from the top left corner.
    Vec2 pivot() const;
    SliceBorder border() const;
    const std::string& path() const;
    int frame() const { return frame_; }

    /// This frame's picture, read from its file if need be, and the part of it that is drawn.
    const Texture& texture() const;
    Rect source() const;
    /// Where the texture lies within the frame, in its pixels: its transparent margins are not kept. Known once
    /// `texture` has been read; empty when the frame shows nothing.
    PixelRect crop() const;

private:
    friend class SpriteLibrary;

    Sprite(SpriteSheet& sheet, int frame);

    Ref<SpriteSheet> sheet_;
    int frame_ = 0;
};

/// Reads a sprite's name; "" is no sprite.
void ReadJson(JsonReader& reader, const Json& json, Sprite& sprite);

}  // namespace vask
