#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

#include "base/json/JsonReader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

using SpriteTest = RenderTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SpriteTest, FindsFramesAndFoldersAndNamesWhatIsMissing) {
    AddSprite("Hero/1", Bitmap(12, 4), R"({"width": 4, "frames": 3})");
    AddSprite("Heroine/1", Bitmap(4, 4));

    EXPECT_EQ(Sprite::Load("Hero/1#2").source(), (Rect{8, 0, 4, 4}));
    EXPECT_EQ(Sprite::LoadSheet("Hero/1").back(), Sprite::Load("Hero/1#2"));
    EXPECT_THAT(Sprite::LoadFolder("Hero"), ElementsAre(Sprite::Load("Hero/1")));

    for (const char* name : {"Hero/2", "Hero/1#3", "Hero/1#-1", "Hero/1#1x", "Hero/1#"}) {
        EXPECT_FALSE(Sprite::Find(name));
        EXPECT_FALSE(Sprite::Load(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        Sprite sprite;
        EXPECT_FALSE(FromJson(name, sprite, UnknownFields::Reject));
    }
}

TEST_F(SpriteTest, ReadsPixelsOnlyWhenDrawnAndDropsThemAfterASceneWithoutThem) {
    AddSprite("kept", Bitmap(4, 4));
    AddSprite("dropped", Bitmap(4, 4));
    const Sprite kept = Sprite::Load("kept");
    const Sprite dropped = Sprite::Load("dropped");
    const auto changeScene = [] { Stage::Get().SwapScene(std::make_unique<SceneObject>("next")); };

    changeScene();
    AddSprite("kept", Bitmap(5, 5));
    EXPECT_EQ(kept.texture().width(), 5);
    EXPECT_TRUE(dropped.texture());
    assets.Write("sprites/kept.pix", "broken");
    assets.Write("sprites/dropped.pix", "broken");

    changeScene();
    EXPECT_TRUE(kept.texture());
    changeScene();
    EXPECT_TRUE(kept.texture());
    EXPECT_FALSE(dropped.texture());
    EXPECT_FALSE(dropped.texture());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped.pix")));
}

}  // namespace
}  // namespace vask
