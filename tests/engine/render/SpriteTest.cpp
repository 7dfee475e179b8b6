/*
 * Checks how sprites are found by name, cut out of their sheets and read from disk, and when
 * SpriteLibrary drops their pixels again. A Sprite is a light handle: its pixels are read when
 * texture() is asked for, and scene changes on the Stage decide how long they stay. The tests
 * overwrite a sheet's file after loading, so the result tells whether pixels came from memory or
 * from disk. Between BeginFrame and EndFrame the library can be hurried, and then texture()
 * returns nothing while the sheet is read aside.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/json/JsonReader.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Ui.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

using SpriteTest = RenderTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SpriteTest, FindsFramesAndFoldersAndNamesWhatIsMissing) {
    AddSprite("Hero/1", Bitmap(12, 4), R"({"width": 4, "frames": 3})");
    AddSprite("Heroine/1", Bitmap(4, 4));

    // The source counts from the frame's own picture and not from the sheet, where this frame
    // starts at x 8.
    EXPECT_EQ(Sprite::Load("Hero/1#2").source(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(Sprite::LoadSheet("Hero/1").back(), Sprite::Load("Hero/1#2"));
    // Heroine starts with the same letters but is another folder, so it must not turn up.
    EXPECT_THAT(Sprite::LoadFolder("Hero"), ElementsAre(Sprite::Load("Hero/1")));

    // In turn: no such sheet, a number past the last frame, a negative one, one with a letter
    // after it, and none at all.
    for (const char* name : {"Hero/2", "Hero/1#3", "Hero/1#-1", "Hero/1#1x", "Hero/1#"}) {
        EXPECT_FALSE(Sprite::Find(name));
        EXPECT_FALSE(Sprite::Load(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        Sprite sprite;
        EXPECT_FALSE(FromJson(name, sprite, UnknownFields::Reject));
    }
}

// The sheet is 10 wide but claims four frames of 4. Frame 2 starts at 8 and gets the 2 columns
// that are left; frame 3 would start at 12, past the edge, and has no picture.
TEST_F(SpriteTest, EachFrameIsAPictureOfItsOwnUpToWhereTheSheetEnds) {
    Bitmap sheet(10, 2, kRedPixel);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 4; x < sheet.width; ++x) sheet.at(x, y) = x < 8 ? kGreenPixel : kBluePixel;
    }
    AddSprite("Hero/1", sheet, R"({"width": 4, "frames": 4})");

    const Pixel colours[] = {kRedPixel, kGreenPixel, kBluePixel};
    const int widths[] = {4, 4, 2};
    for (int frame = 0; frame < 3; ++frame) {
        const Sprite sprite = Sprite::Load(fmt::format("Hero/1#{}", frame));
        EXPECT_EQ(sprite.texture().width(), widths[frame]);
        const Bitmap drawn = Paint([&](Canvas& canvas) { canvas.DrawSprite(sprite, Rect{0, 0, 4, 2}); });
        for (int other = 0; other < 3; ++other) {
            // Each frame must show its own colour and neither of the others, so nothing leaks in
            // from its neighbours.
            EXPECT_EQ(ExtentOf(drawn, colours[other]).w > 0, other == frame) << frame << " " << other;
        }
    }
    const Sprite beyond = Sprite::Load("Hero/1#3");
    EXPECT_FALSE(beyond.texture());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("frame 3 lies past the picture's edge")));
    // If the sheet were read a second time, the broken file would leave a new error.
    assets.Write("sprites/Hero/1.pix", "broken");
    EXPECT_FALSE(beyond.texture()) << "not read again";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SpriteTest, AFrameReadAgainIsCutAfresh) {
    Bitmap dot(12, 12);
    dot.at(6, 6) = kRedPixel;
    AddSprite("dot", dot);
    const Sprite sprite = Sprite::Load("dot");
    ASSERT_TRUE(sprite.texture());
    // The dot at (6, 6) keeps two clear pixels on each side: 4 to 8 makes 5.
    EXPECT_EQ(sprite.crop(), (PixelRect{4, 4, 5, 5})) << "what shows, and a clear margin";

    Stage::Get().SwapScene(std::make_unique<SceneObject>("first"));
    ASSERT_TRUE(sprite.texture());
    // Written over the file behind the loaded sprite, so the new picture shows once the pixels are
    // read again.
    ASSERT_TRUE(Bitmap(12, 12, kRedPixel).SaveRuns(SpriteLibrary::FileOf("dot")));
    // The sprite was used in the scene that the first swap ends; the second ends one in which it
    // was not, and that drops the pixels.
    for (int scene = 0; scene < 2; ++scene) Stage::Get().SwapScene(std::make_unique<SceneObject>("next"));
    ASSERT_TRUE(sprite.texture());
    EXPECT_EQ(sprite.crop(), (PixelRect{0, 0, 12, 12}));
}

TEST_F(SpriteTest, ReadsPixelsOnlyWhenDrawnAndDropsThemAfterASceneWithoutThem) {
    AddSprite("kept", Bitmap(4, 4, kRedPixel));
    AddSprite("dropped", Bitmap(4, 4, kRedPixel));
    const Sprite kept = Sprite::Load("kept");
    const Sprite dropped = Sprite::Load("dropped");
    const auto changeScene = [] { Stage::Get().SwapScene(std::make_unique<SceneObject>("next")); };

    changeScene();
    // Replaces the file after the sprite was loaded. A width of 5 below shows that the pixels had
    // not been read until then.
    AddSprite("kept", Bitmap(5, 5, kRedPixel));
    EXPECT_EQ(kept.texture().width(), 5);
    EXPECT_TRUE(dropped.texture());
    // From here on neither file can be read, so a texture that is still there must come from
    // memory.
    assets.Write("sprites/kept.pix", "broken");
    assets.Write("sprites/dropped.pix", "broken");

    changeScene();
    // Using the sprite in each scene carries it over the next change; the dropped one is not
    // touched in this scene.
    EXPECT_TRUE(kept.texture());
    changeScene();
    EXPECT_TRUE(kept.texture());
    EXPECT_FALSE(dropped.texture());
    // Asked twice on purpose: the failed read leaves a single error, so it is not tried again.
    EXPECT_FALSE(dropped.texture());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped.pix")));
}

TEST_F(SpriteTest, AHurriedFrameReadsSheetsAsideAndAnyOtherWaitsForThem) {
    AddSprite("dot", Bitmap(4, 4, kRedPixel));
    AddSprite("broken", Bitmap(4, 4, kRedPixel));
    Bitmap clearThenRed(8, 4, kRedPixel);
    // Clears the left half of each row, so the pair's first frame shows nothing and its second is
    // red.
    for (int y = 0; y < 4; ++y) std::fill_n(&clearThenRed.at(0, y), 4, Pixel{});
    AddSprite("pair", clearThenRed, R"({"width": 4, "frames": 2})");
    assets.Write("sprites/broken.pix", "broken");
    SpriteLibrary& library = SpriteLibrary::Get();
    const Sprite dot = Sprite::Load("dot");
    const Sprite broken = Sprite::Load("broken");

    library.BeginFrame(/*isHurried=*/true);
    for (const Sprite* sprite : {&dot, &broken, &dot}) EXPECT_FALSE(sprite->texture());
    // Counts each request that went without its picture, so the dot asked for twice counts twice.
    // The total runs on over later frames.
    EXPECT_EQ(library.picturesAwaited(), 3u);
    library.EndFrame();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "told on the game's thread, once read";

    // An unhurried frame waits for the reads begun aside, and here the broken sheet's error comes
    // out.
    library.BeginFrame(/*isHurried=*/false);
    EXPECT_EQ(dot.texture().width(), 4);
    EXPECT_FALSE(broken.texture());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.pix")));
    library.EndFrame();
    library.BeginFrame(/*isHurried=*/true);
    EXPECT_FALSE(broken.texture()) << "not read again";
    // A sheet known to be broken is not awaited, so the total stays at 3.
    EXPECT_EQ(library.picturesAwaited(), 3u);
    library.EndFrame();

    const Sprite unhurried = Sprite::Load("dot");
    const Sprite clear = Sprite::Load("pair#0");
    const Sprite red = Sprite::Load("pair#1");
    // Reading the sheet for the red frame also shows that the clear one is empty. That is still
    // known after the pixels are dropped, as the count of 4 below relies on.
    EXPECT_TRUE(red.texture());
    Stage::Get().SwapScene(std::make_unique<SceneObject>("next"));
    Stage::Get().SwapScene(std::make_unique<SceneObject>("after"));
    EXPECT_TRUE(unhurried.texture()) << "read at once between frames";
    // The red frame has gone unused since it was read, so its pixels are gone by now and the next
    // frame has to fetch them again.
    Stage::Get().SwapScene(std::make_unique<SceneObject>("last"));

    library.BeginFrame(/*isHurried=*/true);
    EXPECT_FALSE(red.texture()) << "dropped with its scene, and read again aside";
    EXPECT_FALSE(clear.texture());
    EXPECT_EQ(library.picturesAwaited(), 4u) << "a frame known to show nothing is not awaited";
    library.EndFrame();
    library.BeginFrame(/*isHurried=*/false);
    EXPECT_TRUE(red.texture());
    library.EndFrame();
}

// A window is shown whole or not at all: until the dot's sheet is read, even its plain blue part
// stays hidden.
TEST_F(SpriteTest, AWindowWaitsForTheSheetsThatItShows) {
    AddSprite("dot", Bitmap(4, 4, kRedPixel));
    // A blue window with the red dot in its corner.
    Build(R"({"Screen": {}, "children": [{"name": "window", "active": false,
                                          "Box": {"anchor": "topLeft", "width": 40, "height": 40},
                                          "Image": {"isPlain": true, "color": "#0000ff"}, "children": [
                                            {"Box": {"anchor": "topLeft", "width": 10, "height": 10},
                                             "Image": {"sprite": "dot"}}]}]})");
    const auto drawnScreens = [] {
        Ui::Get().Draw(Display::Get().BeginFrame(kBlack), /*allowance=*/10.0);
        const Bitmap screen = *Display::Get().ReadPixels();
        // The first point lies inside the dot's 10 by 10 corner, the second on blue alone.
        return std::pair{screen.at(5, 5), screen.at(30, 30)};
    };
    const auto drawn = [&](bool isHurried) {
        SpriteLibrary::Get().BeginFrame(isHurried);
        const auto pixels = drawnScreens();
        SpriteLibrary::Get().EndFrame();
        return pixels;
    };
    // The window is still inactive, so nothing is drawn.
    EXPECT_EQ(drawn(true), std::pair(kBlackPixel, kBlackPixel));
    Stage::Get().scene().Find("window")->SetActive(true);
    // What was read is handed over only as the sprites' next frame begins: within this one, the read lasts for as
    // many frames of the screens as it is given.
    SpriteLibrary::Get().BeginFrame(/*isHurried=*/true);
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(drawnScreens(), std::pair(kBlackPixel, kBlackPixel)) << "it waits for the dot, frame " << frame;
    }
    SpriteLibrary::Get().EndFrame();
    // Unhurried, the library waits for the sheet, so the dot and the blue appear in the same
    // frame.
    EXPECT_EQ(drawn(false), std::pair(kRedPixel, kBluePixel)) << "and is drawn whole once it is read";
}

}  // namespace
}  // namespace vask
