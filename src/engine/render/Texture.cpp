/*
 * Wraps a bitmap for sharing; one without pixels leaves the texture false.
 */
#include "engine/render/Texture.h"

#include "engine/render/device/TextureData.h"

namespace vask {

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height) {
    if (!bitmap.pixels.empty()) data_ = std::make_shared<TextureData>(std::move(bitmap));
}

}  // namespace vask
