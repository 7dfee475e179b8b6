/*
 * Checks the tool that takes pictures of the screens, together with its search for texts that do
 * not fit their place. The search runs on small layouts built from JSON, and the gallery itself
 * writes into temporary folders.
 */
#include "playtest/gallery/Gallery.h"

#include "playtest/gallery/TextFit.h"
#include "support/GameTest.h"
#include "support/TextTest.h"

namespace vask {
namespace {

using testing::HasSubstr;

using TextFitTest = TextTest;

TEST_F(TextFitTest, FindsOverflowingAndClippedTextsButNotScrolledOnes) {
    // "crowded" is too long for its box, and "astray" starts 20 units beyond the left edge. The
    // nine rows are taller than their box of 100, but they can be scrolled into view and so are
    // not reported.
    Build(R"({"Screen": {}, "children": [
        {"Box": {"width": 40, "height": 20}, "Label": {"text": "crowded"}},
        {"Box": {"anchor": "left", "offset": [-20, 0]}, "Label": {"text": "astray"}},
        {"Box": {"height": 100}, "ScrollView": {}, "Column": {}, "children": [
            {"repeat": 9, "Label": {"text": "row"}}
        ]}
    ]})");
    EXPECT_THAT(FindUnfitTexts(),
                testing::ElementsAre(HasSubstr("\"crowded\" overflows"), HasSubstr("\"astray\" is clipped")));
}

TEST(GalleryTest, ShootsOnBothSavesAndLeavesThePlayersAlone) {
    const TempFolder saves;
    const TempFolder pictures;
    // In a language that has no texts of its own, which must fall back without complaint.
    const Status shot =
        RunGallery(*Configure({.saveFolder = saves.path(), .language = "fr"}), pictures.path(), "map-Home");
    ASSERT_TRUE(shot) << shot.error().message;
    EXPECT_TRUE(pictures.Has("map-Home.png"));
    EXPECT_TRUE(pictures.Has("map-Home-caps.png"));
    // The gallery works on saves of its own, so the player's folder must still be empty after the
    // run.
    EXPECT_TRUE(std::filesystem::is_empty(saves.path()));
}

}  // namespace
}  // namespace vask
