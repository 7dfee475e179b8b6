#include "engine/map/TiledMap.h"

#include "engine/Scenes.h"
#include "engine/map/ground/Ground.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraBounds.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Maps of 20 by 20 units.
class TiledMapTest : public EngineTest {
protected:
    TiledMapTest() {
        assets.Write("sprites/index.json", R"({"bush": {"width": 32, "height": 32, "pivot": [16, 32]}})");
        assets.Write("maps/grounds.json", R"({"grass": {}, "path": {"width": 64, "isKeptClear": true},
            "water": {"isSolid": true}, "misspelt": {"isSold": true}})");
        assets.Write("maps/props.json",
                     R"({"bush": {"sprite": "bush", "shadow": [30, 10], "footprint": [30, 20], "spacing": 40},
            "lost": {"sprite": "nowhere"}, "loop": {"mix": ["loop"]}})");
        Restart();
    }

    void WriteMap(std::string_view objects) {
        assets.Write("maps/Test.tmj", fmt::format(R"({{"width": 20, "height": 20, "tilewidth": 32, "tileheight": 32,
            "properties": [{{"name": "ground", "value": "grass"}}],
            "layers": [{{"type": "group", "layers": [{{"type": "objectgroup", "objects": [{}]}}]}}]}})",
                                                  objects));
    }

    SceneObject& Load(std::string_view objects) {
        WriteMap(objects);
        LoadScene("Test");
        StepFrames(2);
        return Stage::Get().scene();
    }

    /// Where a small body ends up when it heads straight from one point to another.
    Vec2 Walk(Vec2 from, Vec2 to) {
        Body& body = *Build(R"({"Body": {}, "Collider": {"shape": "circle", "radius": 0.25}})").Get<Body>();
        body.Teleport(from);
        for (int frame = 0; frame < 200; ++frame) {
            body.MoveTo(MoveTowards(body.position(), to, 0.25f));
            StepFrames();
        }
        return body.position();
    }

    static std::vector<Vec2> PropPlaces(const SceneObject& map) {
        std::vector<Vec2> places;
        for (const SpriteRenderer* prop : map.GetAllBelow<SpriteRenderer>())
            places.push_back(prop->object().position());
        return places;
    }
};

TEST_F(TiledMapTest, ObjectsGetTheirPlacesShapesParentsAndFields) {
    assets.Write("templates/Sign.json", R"({"params": {"kind": "none"}, "tag": "$kind"})");
    const SceneObject& map = Load(R"(
        {"id": 1, "name": "sign", "x": 128, "y": 64, "point": true, "properties": [
            {"name": "parent", "type": "object", "value": 2},
            {"name": "template", "value": "templates/Sign"}, {"name": "with.kind", "value": "Exit"}]},
        {"id": 2, "name": "gate", "x": 32, "y": 64, "width": 64, "height": 128, "properties": [
            {"name": "Collider.offset", "value": "[0, 1]"}]},
        {"id": 3, "name": "ramp", "class": "wall", "x": 320, "y": 320, "width": 64, "height": 32, "rotation": 90},
        {"id": 4, "name": "glow", "x": 0, "y": 0, "width": 96, "height": 64, "ellipse": true, "properties": [
            {"name": "shape", "value": "SpriteRenderer.size"},
            {"name": "SpriteRenderer.color", "type": "color", "value": "#00ff0000"}]})");

    const Collider& gate = *map.Find("gate")->Get<Collider>();
    EXPECT_EQ(gate.object().position(), (Vec2{2, 16}));
    EXPECT_EQ(gate.size, (Vec2{2, 4}));
    EXPECT_EQ(gate.offset, (Vec2{0, 1}));
    EXPECT_TRUE(gate.isTrigger);
    EXPECT_EQ(map.Find("gate/sign")->position(), (Vec2{4, 18}));
    EXPECT_EQ(map.Find("sign")->tag, "Exit");
    EXPECT_LT(Distance(map.Find("ramp")->position(), {9.5f, 9}), 0.001f);
    EXPECT_FALSE(map.Find("ramp")->Get<Collider>()->isTrigger);
    EXPECT_EQ(map.Find("glow")->Get<SpriteRenderer>()->size, (Vec2{3, 2}));
    EXPECT_EQ(map.Find("glow")->Get<SpriteRenderer>()->color, kRed.WithAlpha(0));
    EXPECT_EQ(map.Find("glow")->Get<Collider>(), nullptr);
    EXPECT_EQ(CameraBounds::Clamp({-5, 99}, {4, 4}), (Vec2{2, 18}));
    EXPECT_EQ(map.GetAllBelow<Ground>().at(0)->chunkCount(), 0u);
}

TEST_F(TiledMapTest, WaterFootprintsAndTheEdgeBlockButABridgeOpensAWay) {
    Load(R"({"type": "water", "x": -64, "y": 256, "width": 768, "height": 128},
            {"type": "path", "x": 320, "y": 200, "polyline": [{"x": 0, "y": 0}, {"x": 0, "y": 240}]},
            {"type": "bush", "x": 512, "y": 512})");
    EXPECT_NEAR(Walk({4, 2}, {4, 18}).y, 7.75f, 0.1f);
    EXPECT_NEAR(Walk({16, 2}, {16, 6}).y, 3.75f, 0.1f);
    EXPECT_NEAR(Walk({10, 2}, {10, 30}).y, 19.75f, 0.1f);
}

TEST_F(TiledMapTest, RowsAndScattersKeepOffPathsAndRepeatThemselves) {
    const std::string path =
        R"({"type": "path", "x": 320, "y": 0, "polyline": [{"x": 0, "y": 0}, {"x": 0, "y": 640}]})";
    EXPECT_THAT(PropPlaces(Load(
                    path + R"(, {"type": "bush", "x": 64, "y": 320, "polyline": [{"x": 0, "y": 0}, {"x": 384, "y": 0}],
                                           "properties": [{"name": "spacing", "value": 128}]})")),
                ElementsAre(Vec2{2, 10}, Vec2{6, 10}, Vec2{14, 10}));

    const std::string scatter =
        R"({"type": "bush", "x": 160, "y": 160, "width": 320, "height": 320, "ellipse": true}, )" + path;
    const std::vector<Vec2> places = PropPlaces(Load(scatter));
    EXPECT_GT(places.size(), 25u);
    for (const Vec2 place : places) {
        EXPECT_GT(std::abs(place.x - 10), 1.4f);
        EXPECT_LT(Distance(place, {10, 10}), 5.05f);
    }
    EXPECT_EQ(PropPlaces(Load(scatter)), places);
}

TEST_F(TiledMapTest, AMistakeNamesTheFileAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 7, "name": "old oak", "type": "oak"})", R"(object 7 "old oak": unknown class "oak")"},
        {R"({"type": "path", "properties": [{"name": "widht", "value": 3}]})", "widht"},
        {R"({"type": "path", "properties": [{"name": "width", "value": "wide"}]})", "width"},
        {R"({"type": "path", "polygon": [{"x": 0, "y": 0}]})", "too few points"},
        {R"({"type": "misspelt"})", "isSold"},
        {R"({"type": "lost"})", "nowhere"},
        {R"({"type": "loop"})", "itself a mix"},
        {R"({"type": "wall"})", "needs a shape"},
        {R"({"x": "left"})", "x"},
        {R"({"name": "a", "properties": [{"name": "parent", "value": "a"}]})", "parent \"a\""},
        {R"({"properties": [{"name": "parent", "type": "object", "value": 99}]})", "99"},
        {R"({"properties": [{"name": "Collider.points", "value": "[[1,"}]})", "Collider.points"},
        {R"({"properties": [{"name": "Colider", "value": true}]})", "Colider"},
        {R"({"properties": [{"name": "Collider.radios", "value": 1}]})", "radios"},
        {R"({"properties": [{"name": "template", "value": "templates/Gone"}]})", "templates/Gone"},
    };
    for (const auto& [object, expected] : cases) {
        WriteMap(object);
        const auto map = Scenes::Get().Build("Test");
        ASSERT_FALSE(map) << object;
        EXPECT_THAT(map.error().message, AllOf(HasSubstr("maps/Test.tmj"), HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace vask
