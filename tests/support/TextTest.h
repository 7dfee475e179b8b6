#pragma once

#include "cook/Fonts.h"
#include "support/EngineTest.h"

namespace vask {

/// A test that measures or draws text: its assets folder starts with the game's fonts.
class TextTest : public EngineTest {
protected:
    TextTest() {
        const std::filesystem::path fonts = assets.path() / "fonts";
        std::filesystem::create_directory(fonts);
        std::filesystem::create_symlink(kMainFontFile, fonts / "main.otf");
        std::filesystem::create_symlink(kFallbackFontFile, fonts / "fallback.ttf");
    }
};

}  // namespace vask
