/*
 * Makes sprites by looking their names up in `SpriteLibrary`, and answers for one frame from the
 * sheet that it refers to. An empty sprite has no sheet, so the accessors that need one check for
 * it first and fall back to zeros or to an empty object.
 */
#include "engine/render/Sprite.h"

#include "base/json/JsonReader.h"
#include "engine/render/SpriteLibrary.h"

namespace vask {

Sprite::Sprite(SpriteSheet& sheet, int frame) : sheet_(sheet), frame_(frame) {}

Sprite Sprite::Load(std::string_view name) {
    const Result<Sprite> sprite = SpriteLibrary::Get().Find(name);
    if (!sprite) LogError("{}", sprite.error().message);
    return sprite.ValueOr({});
}

Sprite Sprite::Find(std::string_view name) {
    return SpriteLibrary::Get().Find(name).ValueOr({});
}

std::vector<Sprite> Sprite::LoadSheet(std::string_view path) {
    // This lookup only finds the sheet; the frames are then built on it without their names. A
    // path that names a frame, as "Hero/1#4" does, therefore still gives them all, from 0.
    const Sprite first = Load(path);
    if (!first) return {};
    std::vector<Sprite> frames;
    frames.reserve(static_cast<size_t>(first.sheet_->info().frames));
    for (int frame = 0; frame < first.sheet_->info().frames; ++frame) frames.push_back({*first.sheet_, frame});
    return frames;
}

std::vector<Sprite> Sprite::LoadFolder(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& path : SpriteLibrary::Get().List(folder)) sprites.push_back(Load(path));
    return sprites;
}

bool Sprite::operator==(const Sprite& other) const {
    // Compares which sheet and frame are meant, not the pixels.
    return sheet_.get() == other.sheet_.get() && frame_ == other.frame_;
}

Vec2 Sprite::size() const {
    if (!sheet_) return {};
    return {static_cast<float>(sheet_->info().width), static_cast<float>(sheet_->info().height)};
}

Vec2 Sprite::pivot() const {
    if (!sheet_) return {};
    const auto [x, y] = sheet_->info().pivot;
    return {x, y};
}

SliceBorder Sprite::border() const {
    if (!sheet_) return {};
    const auto [left, top, right, bottom] = sheet_->info().border;
    return {left, top, right, bottom};
}

const std::string& Sprite::path() const {
    // Static, because the caller gets a reference that must outlast this call.
    static const std::string kNone;
    return sheet_ ? sheet_->path() : kNone;
}

const Texture& Sprite::texture() const {
    static const Texture kNone;
    return sheet_ ? sheet_->texture(frame_) : kNone;
}

PixelRect Sprite::crop() const {
    return sheet_ ? sheet_->crop(frame_) : PixelRect{};
}

Rect Sprite::source() const {
    const Vec2 frameSize = size();
    return {0, 0, frameSize.x, frameSize.y};
}

void ReadJson(JsonReader& reader, const Json& json, Sprite& sprite) {
    if (!reader.Expect(json.IsString(), "a sprite's name")) return;
    // The result is held apart until it is known to be good, so a failed lookup leaves `sprite` as
    // it was.
    const Result<Sprite> found = json.string().empty() ? Sprite() : SpriteLibrary::Get().Find(json.string());
    if (!found) return reader.Fail(found.error().message);
    sprite = *found;
}

}  // namespace vask
