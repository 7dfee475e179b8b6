#include "engine/map/ground/GroundPainter.h"

#include "support/EngineTest.h"

namespace vask {
namespace {

constexpr Color kGrass{0, 1, 0};
constexpr Color kSand{1, 1, 0};

class GroundPainterTest : public EngineTest {
protected:
    GroundPainterTest() {
        assets.Write("sprites/index.json", R"({"flower": {"width": 6, "height": 6, "pivot": [3, 3]}})");
        EXPECT_TRUE(Bitmap(6, 6, Pixel::From(kRed)).SaveRuns(assets.path() / "sprites/flower.pix"));
        Restart();
        plan.layers.push_back(
            {.look = {.bands = {{.color = kGrass}}, .decor = {{.sprite = Sprite::Load("flower"), .spacing = 16}}}});
    }

    void AddLayer(std::vector<GroundBand> bands, Region region) {
        plan.layers.push_back({{std::move(bands)}, std::move(region)});
    }
    Bitmap Paint(PixelRect area = {0, 0, 256, 256}) { return GroundPainter(plan).Paint(area); }

    GroundPlan plan;
};

TEST_F(GroundPainterTest, PathsMergeWithASoftEdgeAndDecorKeepsOffThem) {
    AddLayer(
        {{.color = kBlack, .inset = -4}, {.color = kSand}},
        {.shapes = {{.points = {{0, 128}, {256, 128}}, .width = 41}, {.points = {{128, 128}, {128, 0}}, .width = 40}}});
    const Bitmap picture = Paint();

    for (int y = 0; y < 148; ++y) ASSERT_EQ(picture.at(128, y), Pixel::From(kSand)) << y;
    for (int x = 0; x < 256; ++x) {
        ASSERT_NEAR(picture.at(x, 148).r, 128, 2) << x;
        ASSERT_EQ(picture.at(x, 150), Pixel::From(kBlack)) << x;
        for (int y = 153; y < 158; ++y) ASSERT_EQ(picture.at(x, y), Pixel::From(kGrass)) << x;
    }
    EXPECT_THAT(picture.pixels, testing::Contains(Pixel::From(kRed)));
}

TEST_F(GroundPainterTest, AWallShowsItsFaceOnlyAboveARoom) {
    AddLayer({{.color = kSand}, {.color = kBlack, .bottom = 32}}, {.holes = {Shape::Box({64, 64, 128, 128})}});
    const Bitmap picture = Paint();
    EXPECT_EQ(picture.at(128, 30), Pixel::From(kBlack));
    EXPECT_EQ(picture.at(128, 34), Pixel::From(kSand));
    EXPECT_EQ(picture.at(128, 66), Pixel::From(kGrass));
    EXPECT_EQ(picture.at(128, 194), Pixel::From(kBlack));
    EXPECT_EQ(picture.at(60, 128), Pixel::From(kBlack));
}

TEST_F(GroundPainterTest, PiecesJoinWithoutASeam) {
    plan.layers[0].look.patches = {{.color = kWhite, .spacing = 90, .size = 50}};
    AddLayer({{.color = kBlack, .inset = -3, .bottom = -12}, {.tile = Sprite::Load("flower"), .inset = 9, .top = 16}},
             {.shapes = {Shape{.points = {{70, 90}, {200, 60}, {150, 190}}, .isClosed = true}.Smoothed()}});
    plan.shadows = {{20, 110, 130, 40}};
    const Bitmap whole = Paint();

    for (const PixelRect area :
         {PixelRect{0, 0, 128, 128}, {128, 0, 128, 128}, {0, 128, 128, 128}, {128, 128, 128, 128}}) {
        const Bitmap piece = Paint(area);
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x)
                ASSERT_EQ(piece.at(x, y), whole.at(area.x + x, area.y + y)) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace vask
