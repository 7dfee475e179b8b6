#pragma once

#include <filesystem>
#include <vector>

#include "cook/sprite/SpriteDesign.h"

namespace vask {

/// All the sprites that an art folder declares, in the order of their files and entries, less those with errors.
struct Catalogue {
    std::vector<SpriteDesign> sprites;
    std::vector<Error> errors;
};

/// Reads every `palette.txt` and `sprites.json` below the folder, and the drawings that they name.
Catalogue ReadCatalogue(const std::filesystem::path& art);

}  // namespace vask
