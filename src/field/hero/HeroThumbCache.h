#pragma once

#include <map>

#include "base/Global.h"
#include "engine/render/Sprite.h"

namespace vask {

/// The first frame of every skin, for lists that show other players.
class HeroThumbCache {
public:
    /// Empty for a number that has no sheet.
    static Sprite GetFirstSprite(int id);
    static void Prewarm();

private:
    static inline Global<std::map<int, Sprite>> _firstSprites;
    static inline Global<bool> _initialized{false};
};

}  // namespace vask
