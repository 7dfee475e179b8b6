#include "engine/map/ground/Ground.h"

#include "support/EngineTest.h"

namespace vask {
namespace {

using GroundTest = EngineTest;

TEST_F(GroundTest, ShowsThePartInViewAndForgetsWhatIsLeftBehind) {
    // A red square of two units, whose middle is the world's (100, 300).
    const Ground& ground = *Build(R"({"Ground": {"plan": {"size": [12800, 12800], "layers": [
        {"look": {"bands": [{"color": "#ffffff"}]}},
        {"look": {"bands": [{"color": "#ff0000"}]},
         "region": {"shapes": [{"points": [[3168, 3168], [3232, 3168], [3232, 3232], [3168, 3232]], "isClosed": true}]}}
    ]}}})")
                                .Get<Ground>();
    SceneObject& camera = Build(R"({"Camera": {}})");

    for (const Vec2 place : {Vec2{20, 30}, Vec2{300, 200}, Vec2{100, 299}}) {
        camera.SetPosition(place);
        engine->Draw();
    }
    const Bitmap picture = *engine->Screenshot();
    EXPECT_EQ(picture.at(360, 576), Pixel::From(kRed));
    EXPECT_EQ(picture.at(360, 639), Pixel::From(kRed));
    EXPECT_EQ(picture.at(360, 640), Pixel::From(kWhite));
    EXPECT_EQ(picture.at(327, 600), Pixel::From(kWhite));
    EXPECT_THAT(picture.pixels, testing::Not(testing::Contains(Pixel::From(kBlack))));
    EXPECT_LE(ground.chunkCount(), 70u);
}

}  // namespace
}  // namespace vask
