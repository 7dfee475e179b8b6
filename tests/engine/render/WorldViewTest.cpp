/*
 * Paints a small scene to pixels and measures the result, to pin down how world positions, the
 * camera and the drawing order turn into a frame. Tests hang objects on the stage's scene, change
 * one thing and paint again, so later expectations build on the state that earlier lines left. The
 * numbers rest on a frame of 720 by 1280 with the origin at (360, 640), 32 pixels to a unit at
 * zoom 1 and y pointing up.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraBounds.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Stage.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

// The camera sits on a child of the rig: following moves the rig, and an offset of the child comes
// on top.
class WorldViewTest : public RenderTest {
protected:
    WorldViewTest() {
        AddSprite("block", Bitmap(32, 64, kWhitePixel), R"({"pivot": [8, 32]})");
        rig.Add<CameraFollow>();
        rig.AddChild("camera").Add<Camera>();
    }

    static SpriteRenderer& AddBlock(SceneObject& parent, Vec2 position, Pixel color) {
        SceneObject& object = parent.AddChild("block");
        object.localPosition = position;
        SpriteRenderer& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Sprite::Load("block");
        renderer.color = {color.r / 255.f, color.g / 255.f, color.b / 255.f};
        return renderer;
    }

    Pixel Middle() { return PaintWorld().at(360, 640); }

    SceneObject& scene = Stage::Get().scene();
    SceneObject& rig = scene.AddChild("rig");
};

TEST_F(WorldViewTest, PlacesASpriteByItsObjectAndTheCamera) {
    SceneObject& parent = scene.AddChild("parent");
    // The pivot lands at (360 + 32, 640 - 64) = (392, 576). The bitmap begins 8 pixels left of it
    // and 32 above, at (384, 544).
    AddBlock(parent, {1, 2}, kRedPixel);
    EXPECT_EQ(ExtentOf(PaintWorld(), kRedPixel), (PixelRect{384, 544, 32, 64}));

    // The parent's scale moves the child to x = -2, pixel 296, and mirrors it: the doubled pivot
    // distance of 16 now lies to the right, so the block spans 248 to 312.
    parent.scale = {-2, 1};
    EXPECT_EQ(ExtentOf(PaintWorld(), kRedPixel), (PixelRect{248, 544, 64, 64}));

    parent.scale = {1, 1};
    rig.localPosition = {1, 2};
    Camera::Main()->zoom = 2;
    EXPECT_EQ(ExtentOf(PaintWorld(), kRedPixel), (PixelRect{344, 576, 64, 128}));
    EXPECT_EQ(Camera::Main()->ScreenToWorld({424, 576}), (Vec2{2, 3}));
}

TEST_F(WorldViewTest, DoesNotCullASpriteThatTurnsIntoView) {
    SceneObject& block = AddBlock(scene, {12, 0}, kRedPixel).object();
    // Unturned, the block spans x from 736, just off the screen. Turned, its length of 64 lies
    // across and reaches back to 712, so pixel 717 is covered.
    EXPECT_EQ(PaintWorld().at(717, 636).r, 0);
    block.rotation = 90;
    EXPECT_GT(PaintWorld().at(717, 636).r, 245);
}

TEST_F(WorldViewTest, SortsByLayerThenDepthAndSkipsWhatIsHiddenOrGone) {
    SpriteRenderer& near = AddBlock(scene, {0, -0.5f}, kRedPixel);
    SpriteRenderer& far = AddBlock(scene, {0, 0.5f}, kGreenPixel);
    // Both blocks cover the middle. A high order does not lift the far one over the near one, but
    // a later layer does.
    far.sortingOrder = 9;
    EXPECT_EQ(Middle(), kRedPixel);
    far.layer = RenderLayer::Over;
    EXPECT_EQ(Middle(), kGreenPixel);
    far.object().Hide();
    EXPECT_EQ(Middle(), kRedPixel);

    far.object().Show();
    Destroy(near.object());
    Stage::Get().DestroyDoomed();
    EXPECT_EQ(Middle(), kGreenPixel);
}

TEST_F(WorldViewTest, KeepsAFiguresPartsTogether) {
    SceneObject& hero = scene.AddChild("hero");
    hero.Add<SortGroup>();
    AddBlock(hero, {0, 0}, kRedPixel).sortingOrder = 1;
    SpriteRenderer& weapon = AddBlock(hero, {0, 0.8f}, kGreenPixel);
    // By its own depth the blue block would hide the weapon at 0.8. The group is placed by the
    // hero's depth of 0, so its parts stay in front of blue, and their orders count only among
    // themselves.
    AddBlock(scene, {0, 0.4f}, kBluePixel);
    EXPECT_EQ(Middle(), kRedPixel);
    weapon.sortingOrder = 2;
    EXPECT_EQ(Middle(), kGreenPixel);

    SceneObject& twin = scene.AddChild("twin");
    twin.Add<SortGroup>();
    AddBlock(twin, {0, 0}, kWhitePixel);
    EXPECT_EQ(Middle(), kWhitePixel);
}

TEST_F(WorldViewTest, OneThatShowsThroughIsSeenFaintlyOverWhatStandsInFrontOfIt) {
    SpriteRenderer& hero = AddBlock(scene, {0, 0.5f}, kRedPixel);
    hero.showsThrough = true;
    AddBlock(scene, {0, -0.5f}, kGreenPixel);
    const Pixel seen = Middle();
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_NEAR(seen.g, 128, 2);

    hero.showsThrough = false;
    EXPECT_EQ(Middle(), kGreenPixel);
    hero.showsThrough = true;
    hero.object().localPosition.y = -1;  // Now in front himself.
    EXPECT_EQ(Middle(), kRedPixel);
}

TEST_F(WorldViewTest, StillThingsScrollAsOne) {
    AddBlock(scene, {0, 0}, kRedPixel);
    AddBlock(scene, {2.01f, 0}, kGreenPixel);
    // At x = 0.02 the left edges would be 351.36 and 415.68. Rounded one by one to the nearest
    // pixel they would lie 65 apart, and the gap would flicker as the camera moves.
    for (const float x : {0.0f, 0.02f, 0.05f}) {
        rig.localPosition.x = x;
        const Bitmap frame = PaintWorld();
        EXPECT_EQ(ExtentOf(frame, kGreenPixel).x - ExtentOf(frame, kRedPixel).x, 64);
    }
}

TEST_F(WorldViewTest, CameraFollowsInsideTheBoundsAndStillShakesAtTheirEdge) {
    SceneObject& hero = scene.AddChild("hero");
    CameraBounds& bounds = scene.Add<CameraBounds>();
    bounds.area = {-50, 0, 100, 10};
    rig.Get<CameraFollow>()->Follow(hero);

    hero.localPosition = {100, 0};
    StepFrames();
    EXPECT_GT(Camera::Main()->centre().x, 0);
    EXPECT_LT(Camera::Main()->centre().x, 30);
    StepFrames(60);
    // The view is 22.5 by 40 units. Its centre stops at 38.75 across, and as the bounds are only
    // 10 high, it rests at their middle, 5.
    EXPECT_EQ(Camera::Main()->VisibleArea().max().x, 50);
    EXPECT_EQ(Camera::Main()->centre().y, 5);

    Camera::Main()->object().localPosition.y = 0.5f;
    EXPECT_EQ(Camera::Main()->centre().y, 5.5f);
    // No frame runs before the next check, so the rig must have gone on to the hero while the
    // bounds held the view back.
    bounds.SetEnabled(false);
    EXPECT_NEAR(Camera::Main()->centre().x, 100, 0.01);
}

TEST_F(WorldViewTest, BarFillsFromTheLeftEvenWhenMirrored) {
    SceneObject& object = scene.AddChild("bar");
    object.scale.x = -1;
    WorldBar& bar = object.Add<WorldBar>();
    bar.color = kRed;
    const struct {
        float value;
        int width;
    } cases[] = {{0.5f, 41}, {7, 82}, {0.0001f, 3}, {0, 0}};
    // A full bar is 82 wide and starts at 319. Values over 1 are cut to full, a tiny one still
    // shows a sliver, and at 0 no red is found, which gives an extent at x = 0.
    for (const auto& [value, width] : cases) {
        bar.value = value;
        const PixelRect fill = ExtentOf(PaintWorld(), kRedPixel);
        EXPECT_NEAR(fill.w, width, 2) << value;
        EXPECT_NEAR(fill.x, width > 0 ? 319 : 0, 1) << value;
    }
}

}  // namespace
}  // namespace vask
