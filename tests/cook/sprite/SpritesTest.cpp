/*
 * Turns JSON declarations and SVG drawings into sprites and checks the pixels, the packed files,
 * the index and the error messages. Paint reads the catalogue and returns a bitmap directly, while
 * CookErrors runs the whole cook so that its files can be read back. Both start from what the test
 * has written into the content folder. The frames of an animated sprite lie side by side, so frame
 * n starts at n times the frame width.
 */
#include <array>
#include <span>

#include "base/codec/PixelRuns.h"
#include "base/json/Json.h"
#include "cook/CookFixture.h"
#include "cook/sprite/Catalogue.h"
#include "cook/sprite/ContactSheets.h"

namespace vask {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};

class SpritesTest : public CookFixture {
protected:
    // Overwrites art/sprites.json with a single sprite named a, so drawings that the entry names
    // must be written beforehand. Catalogue errors become test failures here, which spares the
    // callers from checking for them.
    Bitmap Paint(const std::string& entry) {
        content.Write("art/sprites.json", R"({"a": )" + entry + "}");
        const Catalogue catalogue = ReadCatalogue(content.path() / "art");
        for (const Error& error : catalogue.errors) ADD_FAILURE() << error.message;
        return *catalogue.sprites.at(0).Paint();
    }
};

TEST_F(SpritesTest, IndexGivesTheMeasuresOfEverySprite) {
    // The defaults reach the entries below them. "also" declares a further sprite that starts from
    // its parent's values, so Icon/a keeps the drawing and ramp but has its own size, pivot and 3
    // frames. The drawing is looked up from the folder of this file, hence the "../".
    content.Write("art/more/sprites.json", R"({
        "defaults": {"draw": "../full", "A": "red", "size": 64, "rim": false},  // For all below.
        "Enemy/a": {"also": {"Icon/a": {"size": 32, "pivot": "centre", "tween": 3}}},
        "Panel": {"canvas": [128, 64], "pivot": [0, 64], "border": [1, 2, 3, 4], "opaque": true}})");
    ASSERT_EQ(CookErrors(), "");
    const std::string index = assets.Read("sprites/index.json");
    EXPECT_TRUE(Json::Parse(index));
    // With no pivot given, the sprite gets one halfway across and 4 pixels above its bottom edge.
    EXPECT_THAT(index, HasSubstr(R"("Enemy/a":{"width":64,"height":64,"frames":1,"pivot":[32,60]})"));
    EXPECT_THAT(index, HasSubstr(R"("Icon/a":{"width":32,"height":32,"frames":3,"pivot":[16,16]})"));
    // A size of 64 halves the 128 by 64 canvas, so the height becomes 32 and the pivot's 64
    // becomes 32. The border is not scaled.
    EXPECT_THAT(index, HasSubstr(R"("height":32,"frames":1,"pivot":[0,32],"border":[1,2,3,4],"opaque":true})"));
    EXPECT_TRUE(assets.Has("sprites/Icon/a.pix"));
    EXPECT_FALSE(assets.Has("sprites/Icon/a.png"));
}

TEST_F(SpritesTest, FilesHoldTheFramesInTheGamesOrderOfBytesAndAPngIfAsked) {
    content.Write("art/sprites.json",
                  R"({"Enemy/a": {"draw": "full", "A": "red", "size": 64, "rim": false, "tween": 2,
                                                       "png": true}})");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_TRUE(assets.Read("sprites/Enemy/a.png").starts_with("\x89PNG"));
    const std::string packed = assets.Read("sprites/Enemy/a.pix");
    // Two frames of 64 make a width of 128, so column 100, read below, lies in the second frame.
    ASSERT_EQ(*ReadPixelRunsSize(packed), (PixelRunsSize{128, 64}));
    std::vector<std::array<uint8_t, 4>> pixels(size_t{128} * 64);
    ASSERT_TRUE(UnpackPixelRuns(packed, std::as_writable_bytes(std::span(pixels))));
    EXPECT_EQ(pixels[32 * 128 + 100], (std::array<uint8_t, 4>{0, 0, 255, 255}));  // Blue, green, red, alpha.
}

TEST_F(SpritesTest, RimFitsTheSpriteAndSparesGlows) {
    // The rim is on unless switched off. The drawing fills its canvas, so the ink has to fit
    // within the 32 pixels instead of being cut off outside them.
    const Bitmap solid = Paint(R"({"draw": "full", "A": "red", "size": 32})");
    EXPECT_EQ(solid.at(0, 16), kInk);
    EXPECT_EQ(solid.at(2, 16), kRed);
    EXPECT_EQ(solid.at(31, 16), kInk);

    content.Write("art/glow.svg", R"(<rect width="128" height="128" fill="$red" opacity=".5" stroke="none"/>)");
    const Bitmap glow = Paint(R"({"draw": "glow", "size": 32})");
    // The glow's outermost column is empty although its rectangle fills the canvas, and no ink is
    // put there. Its middle keeps half opacity, about 128 of 255.
    EXPECT_EQ(glow.at(0, 16).a, 0);
    EXPECT_NEAR(glow.at(16, 16).a, 128, 2);
}

TEST_F(SpritesTest, EdgesKeepTheirColour) {
    const Bitmap box = Paint(R"({"draw": "box", "A": "red", "size": 10, "rim": false})");
    // At size 10 the box starts at 32 * 10 / 128 = 2.5, so pixel 2 is half covered: its alpha is
    // 128 while its red stays full. Pixel 1 is outside but still carries red under zero alpha, so
    // smoothing between the two does not darken the edge.
    EXPECT_EQ(box.at(2, 5), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(box.at(1, 5), (Pixel{255, 0, 0, 0}));
}

TEST_F(SpritesTest, LayersMirrorWrapAndTween) {
    content.Write("art/marks.svg", R"(<g stroke="none"><!-- $nothing -->
        <mirror><rect x="{0~40~16}" y="60" width="8" height="8" fill="$A"/></mirror>
        <wrap><rect x="120" y="120" width="16" height="16" fill="$A-"/></wrap></g>)");
    const Bitmap strip =
        Paint(R"({"draw": ["full", {"draw": "marks", "A": "blue"}], "A": "red", "opaque": true, "tween": 5})");
    // The values 0, 40 and 16 are spread over five frames: frames 0, 2 and 4 meet them exactly,
    // and frames 1 and 3 lie halfway, at 20 and 28.
    const int lefts[] = {0, 20, 40, 28, 16};
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(strip.at(frame * 128 + lefts[frame], 64), kBlue);
        EXPECT_EQ(strip.at(frame * 128 + lefts[frame] + 8, 64), kRed);
        // The mirrored copy counts from the right edge, so column x appears again at 127 - x.
        EXPECT_EQ(strip.at(frame * 128 + 127 - lefts[frame], 64), kBlue);
    }
    // The second square spans 120 to 136 and overruns the 128 canvas by 8 both ways. Wrapping
    // brings that part back at the top left, in the dark shade of blue that $A- picks.
    EXPECT_EQ(strip.at(2, 2), (Pixel{0, 0, 128, 255}));
}

TEST_F(SpritesTest, WalkSheetRunsDownLeftRightUp) {
    // There is no drawing for the right: that view is the left one mirrored, which moves the
    // columns from 0 on to those from 120 on.
    for (const auto& [view, x] : {std::pair{"down", 40}, {"left", 0}, {"up", 80}}) {
        content.Write(fmt::format("art/man/{}.svg", view),
                      fmt::format(R"(<rect x="{}" y="{{S}}" width="8" height="40" fill="$red" stroke="none"/>)", x));
    }
    const Bitmap sheet = Paint(R"({"draw": "man", "walk": true, "rim": false})");
    ASSERT_EQ(sheet.width, 12 * 128);
    const int lefts[] = {40, 0, 120, 80};
    // The rectangle is 40 high, so these lower edges mean that {S} is -28, 0 and 28 in the three
    // frames of a view.
    const int bottoms[] = {12, 40, 68};
    for (int frame = 0; frame < 12; ++frame) {
        const int x = frame * 128 + lefts[frame / 3] + 4;
        EXPECT_EQ(sheet.at(x, bottoms[frame % 3] - 1), kRed) << frame;
        EXPECT_EQ(sheet.at(x, bottoms[frame % 3]).a, 0) << frame;
    }
}

TEST_F(SpritesTest, ErrorsNameFileSpriteAndFault) {
    content.Write("art/odd.svg", R"(<rect x="{Q}"/>)");
    // The two borders of 64 use up the whole width of 128. The last entry closes its own object
    // early and so declares Bad/one a second time.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"draw": "box"})", "box.svg: slot A is not filled"},
        {R"({"draw": "box", "A": "mauve"})", "unknown ramp \"mauve\""},
        {R"({"draw": "odd"})", "{Q}"},
        {R"({"draw": "gone"})", "gone.svg"},
        {R"({"drow": "box"})", "drow"},
        {R"({})", "draws nothing"},
        {R"({"draw": "box", "A": "red", "opaque": true})", "does not cover"},
        {R"({"draw": "box", "A": "red", "canvas": [0, 0]})", "sides"},
        {R"({"draw": "box", "A": "red", "border": [64, 0, 64, 0]})", "no middle"},
        {R"({"draw": "box", "A": "red"}, "Bad/one": {})", "already declared"},
    };
    for (const auto& [entry, complaint] : cases) {
        content.Write("art/sprites.json", R"({"Bad/one": )" + entry + "}");
        EXPECT_THAT(CookErrors(), AllOf(HasSubstr("sprites.json: Bad/one: "), HasSubstr(complaint)));
    }
    // A sprite's name becomes the path of its file, so one that climbs out of the folder is
    // refused.
    content.Write("art/sprites.json", R"({"../out": {"draw": "box", "A": "red"}})");
    EXPECT_THAT(CookErrors(), HasSubstr("not a valid path"));
}

TEST_F(SpritesTest, ContactSheetsArePagedAndFiltered) {
    // Two sprites of size 700 do not fit on one sheet. The later call, filtered to b, needs a
    // single sheet and must also remove the second one left from before.
    content.Write("art/sprites.json", R"({"defaults": {"draw": "box", "A": "red", "size": 700}, "a": {}, "b": {}})");
    EXPECT_TRUE(WriteContactSheets(content.path() / "art", "", assets.path()).empty());
    EXPECT_TRUE(assets.Has("sheet-2.png"));
    EXPECT_TRUE(WriteContactSheets(content.path() / "art", "b", assets.path()).empty());
    EXPECT_TRUE(assets.Has("sheet-1.png"));
    EXPECT_FALSE(assets.Has("sheet-2.png"));
}

}  // namespace
}  // namespace vask
