/*
 * Loads every sprite of the hero folder once, at the first lookup or an earlier prewarm, and files
 * it under the number that its file name gives. Later lookups only search the map.
 */
#include "field/hero/HeroThumbCache.h"

#include "base/Log.h"
#include "base/text/ParseNumber.h"

namespace vask {

Sprite HeroThumbCache::GetFirstSprite(int id) {
    Prewarm();
    const auto found = _firstSprites->find(id);
    return found == _firstSprites->end() ? Sprite() : found->second;
}

void HeroThumbCache::Prewarm() {
    // The flag goes up before the loading, so a second call returns at once, even if nothing was
    // found.
    if (std::exchange(*_initialized, true)) return;
    for (const Sprite& sprite : Sprite::LoadFolder("Hero")) {
        const std::string_view name = std::string_view(sprite.path()).substr(sprite.path().rfind('/') + 1);
        const std::optional<int> id = ParseInt(name);
        if (!id) {
            LogWarning("[HeroThumbCache] 非数値ファイル名を検出: {}", name);
        } else if (sprite.size() == Vec2{}) {
            LogWarning("[HeroThumbCache] スプライトが見つかりませんでした: Hero/{}", name);
        } else {
            _firstSprites->emplace(*id, sprite);
        }
    }
}

}  // namespace vask
