/*
 * Fills the caches of text and sprites on first use.
 */
#include "model/table/DisplayCache.h"

#include "model/LocalizationManager.h"

namespace vask {

const std::string& LocalizedCache::Get(const std::string& japanese, const std::string& english) const {
    if (!text_) Choose(japanese, english);
    // The reference points into the cache, so a later Choose changes the text behind it.
    return *text_;
}

void LocalizedCache::Choose(const std::string& japanese, const std::string& english) const {
    text_ = LocalizationManager::Choose(japanese, english);
}

Sprite SpriteCache::Get(std::string_view folder, std::string_view name) const {
    if (!sprite_) sprite_ = Sprite::Find(std::string(folder).append(name));
    return sprite_;
}

}  // namespace vask
