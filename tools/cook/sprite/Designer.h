#pragma once

#include <filesystem>

#include "cook/drawing/Palette.h"
#include "cook/sprite/SpriteDesign.h"
#include "cook/sprite/SpriteRecipe.h"

namespace vask {

/// Works out the sprite that `file` declares under `path`: its measures, and each frame from the drawings.
Result<SpriteDesign> DesignSprite(const std::string& path, const SpriteRecipe& recipe,
                                  const std::filesystem::path& file, const Palette& palette);

}  // namespace vask
