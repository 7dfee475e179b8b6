#pragma once

#include "cook/Fonts.h"
#include "support/EngineTest.h"

namespace vask {

/// Puts the game's fonts in an assets folder.
inline void LinkGameFonts(const std::filesystem::path& assets) {
    const std::filesystem::path fonts = assets / "fonts";
    std::filesystem::create_directory(fonts);
    std::filesystem::create_symlink(kMainFontFile, fonts / "main.otf");
    std::filesystem::create_symlink(kFallbackFontFile, fonts / "fallback.ttf");
}

/// A test that measures or draws text: its assets folder starts with the game's fonts.
class TextTest : public EngineTest {
protected:
    TextTest() { LinkGameFonts(assets.path()); }
};

}  // namespace vask
