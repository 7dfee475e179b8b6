#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr float kRadius = 0.4f;

/// Walks as the hero does, and notes its contacts.
struct Walker : Component {
    void OnFixedUpdate() override {
        Body* body = object().Get<Body>();
        if (!body) return;
        EXPECT_EQ(object().position(), body->position());
        body->MoveTo(body->position() + velocity * FixedDeltaTime());
    }

    void OnTriggerEnter(SceneObject& other) override {
        heard.push_back("enter " + other.name);
        if (onEnter) onEnter();
    }
    void OnTriggerExit(SceneObject& other) override { heard.push_back("exit " + other.name); }
    void OnCollisionEnter(SceneObject& other) override { heard.push_back("bump " + other.name); }
    void OnCollisionExit(SceneObject& other) override { heard.push_back("part " + other.name); }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    Vec2 velocity;
    std::vector<std::string> heard;
    std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        feet.shape = ColliderShape::Circle;
        feet.radius = kRadius;
        feet.size = Vec2{kRadius, kRadius} * 2;
    }

    Collider& AddBox(const std::string& name, Vec2 position, Vec2 size, bool isTrigger = false) {
        Collider& box = AddObject(name).Add<Collider>();
        box.object().localPosition = position;
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }

    Collider& AddOutline(ColliderShape shape, std::vector<Vec2> points) {
        Collider& outline = AddBox("wall", {}, {});
        outline.shape = shape;
        outline.points = std::move(points);
        return outline;
    }

    void Walk(Vec2 from, Vec2 velocity, int frames) {
        hero.SetPosition(from);
        walker.velocity = velocity;
        StepFrames(frames);
    }

    SceneObject& hero = AddObject("hero");
    Collider& feet = hero.Add<Collider>();
    Body& body = hero.Add<Body>();
    Walker& walker = hero.Add<Walker>();
};

TEST_F(PhysicsTest, SlidesAlongARowOfBoxesWithoutCatching) {
    for (int x = 0; x < 70; ++x) AddBox("tile", {static_cast<float>(x), -0.5f}, {1, 1});
    for (const ColliderShape shape : {ColliderShape::Circle, ColliderShape::Box}) {
        feet.shape = shape;
        feet.Refresh();
        for (const float speed : {2.0f, 6.0f, 21.0f}) {
            Walk({0, 0.5f}, {speed, -speed}, 180);
            EXPECT_NEAR(body.position().x, 3 * speed, 0.1f * speed) << speed;
            EXPECT_NEAR(body.position().y, kRadius, 0.03f) << speed;
        }
    }
}

TEST_F(PhysicsTest, NeverLeavesAThinPenEvenAtFullSpeedAndLongSteps) {
    AddOutline(ColliderShape::Chain, {{-3, -3}, {9, 0}, {-3, 3}}).isClosed = true;
    Clock::Get().fixedStep = 1.0 / 36;
    for (int degrees = 0; degrees < 360; degrees += 9) {
        Walk({0, 0}, Vec2{30, 0}.Rotated(static_cast<float>(degrees)), 40);
        const auto [x, y] = body.position();
        EXPECT_TRUE(x > -3 && std::abs(y) < (9 - x) / 4) << degrees << " degrees led to " << x << ", " << y;
    }
}

TEST_F(PhysicsTest, AnOpenChainBlocksFromBothSidesAndAtItsEnds) {
    AddOutline(ColliderShape::Chain, {{0, -2}, {0, 0}, {0, 2}});
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}}) {
        Walk(side * 3, side * -30, 30);
        EXPECT_NEAR(body.position().x, side.x * kRadius, 0.03f);
    }
    for (const Vec2 end : {Vec2{0, 1}, Vec2{0, -1}}) {
        Walk(end * 4, end * -5, 60);
        EXPECT_NEAR(body.position().y, end.y * (2 + kRadius), 0.03f);
    }
}

TEST_F(PhysicsTest, AConcavePolygonKeepsItsBayOpenAndCountsAsOneObstacle) {
    Collider& bay = AddOutline(ColliderShape::Polygon,
                               {{2, 2}, {6, 2}, {6, 0}, {6, -2}, {2, -2}, {2, -1}, {5, -1}, {5, 1}, {2, 1}, {2, 2}});
    Walk({0, 0}, {10, 0}, 60);
    EXPECT_NEAR(body.position().x, 5 - kRadius, 0.03f);
    Walk(body.position(), {10, 3}, 60);
    Walk(body.position(), {-10, -1}, 30);
    EXPECT_THAT(walker.heard, ElementsAre("bump wall", "part wall"));

    EXPECT_THAT(Physics::Get().Overlapping({3, 0}), IsEmpty());
    EXPECT_THAT(Physics::Get().Overlapping({5.5f, 0}), ElementsAre(&bay));
    EXPECT_THAT(Physics::Get().Overlapping({3, 0}, 1.2f), ElementsAre(&bay));
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsTransform) {
    Collider& plank = AddBox("plank", {10, 0}, {2, 0.2f});
    plank.offset = {1, 0};
    EXPECT_THAT(Physics::Get().Overlapping({11.9f, 0}), ElementsAre(&plank));
    plank.object().rotation = 90;
    plank.object().scale = {-2, 1};
    EXPECT_THAT(Physics::Get().Overlapping({11.9f, 0}), IsEmpty());
    EXPECT_THAT(Physics::Get().Overlapping({10, -3.9f}), ElementsAre(&plank));
    plank.object().scale = {0, 0};
    EXPECT_THAT(Physics::Get().Overlapping({10, 0}), IsEmpty());
}

TEST_F(PhysicsTest, ContentMayBeUntidyButAMalformedShapeIsNamed) {
    Build(R"({"name": "pen", "Collider": {"shape": "chain",
              "points": [[-2, -2], [2, -2], [2, -2], [2, 2], [-2, 2], [-2, -1.997], [-1.991, -2.004]]}})");
    Build(R"({"name": "pond", "Collider": {"shape": "polygon", "points": [[0, 0], [1, 1]]}})");
    Walk({0, 0}, {-10, 0}, 30);
    EXPECT_NEAR(body.position().x, kRadius - 2, 0.03f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("pond")));
}

TEST_F(PhysicsTest, BothPartiesHearOfATriggerHoweverTheyCameToMeet) {
    SceneObject& zone = AddBox("zone", {0, 0}, {4, 4}, true).object();
    Walker& keeper = zone.Add<Walker>();
    StepFrames(3);
    EXPECT_THAT(walker.TakeHeard(), ElementsAre("enter zone"));

    Walk({0, 0}, {10, 0}, 30);
    EXPECT_THAT(walker.TakeHeard(), ElementsAre("exit zone"));

    Walk({1, 1}, {}, 1);
    EXPECT_THAT(walker.TakeHeard(), ElementsAre("enter zone"));

    zone.Hide();
    StepFrames(1);
    zone.Show();
    StepFrames(1);
    EXPECT_THAT(walker.TakeHeard(), ElementsAre("exit zone", "enter zone"));
    EXPECT_THAT(keeper.heard, ElementsAre("enter hero", "exit hero", "enter hero", "enter hero"));
}

TEST_F(PhysicsTest, AChildsColliderMovesWithTheBodyAndSpeaksForIt) {
    Collider& arm = AddBox("arm", {2, 0}, {1, 1});
    arm.object().SetParent(hero);
    Walker& keeper = AddBox("wall", {5.5f, 0}, {1, 9}).object().Add<Walker>();
    Walk({0, 0}, {10, 0}, 30);
    EXPECT_NEAR(body.position().x, 2.5f, 0.03f);
    EXPECT_THAT(walker.heard, ElementsAre("bump wall"));
    EXPECT_THAT(keeper.heard, ElementsAre("bump hero"));

    arm.SetEnabled(false);
    StepFrames(30);
    EXPECT_NEAR(body.position().x, 5 - kRadius, 0.03f);
}

TEST_F(PhysicsTest, HandlersMayHideDestroyAndTeleport) {
    SceneObject& coin = AddBox("coin", {0, 0}, {1, 1}, true).object();
    SceneObject& warp = AddBox("warp", {0, 0}, {1, 1}, true).object();
    coin.Add<Walker>().onEnter = [&] { Destroy(coin); };
    warp.Add<Walker>().onEnter = [&] {
        warp.Hide();
        hero.Hide();
        hero.SetPosition({20, 0});
        hero.Show();
    };
    StepFrames(3);
    EXPECT_THAT(walker.heard, UnorderedElementsAre("enter coin", "enter warp", "exit warp"));
    EXPECT_EQ(body.position(), (Vec2{20, 0}));
}

TEST_F(PhysicsTest, AKinematicBodyPushesAndIsNotPushed) {
    SceneObject& cart = AddBox("cart", {-2, 0}, {1, 4}).object();
    cart.Hide();
    cart.Add<Body>().isKinematic = true;
    cart.Add<Walker>().velocity = {4, 0};
    cart.Show();
    Walk({0, 0}, {-1, 0}, 60);
    EXPECT_NEAR(cart.Get<Body>()->position().x, 2, 0.1f);
    EXPECT_GT(body.position().x, 2.5f);
}

TEST_F(PhysicsTest, MotionLooksEvenAtAnyFrameRate) {
    Walk({0, 0}, {6, 0}, 3);
    for (const double rate : {144.0, 50.0, 23.0}) {
        for (int frame = 0; frame < 20; ++frame) {
            const float before = hero.position().x;
            engine->Step(1 / rate);
            EXPECT_NEAR(hero.position().x - before, 6 / rate, 1e-3) << rate;
        }
    }
}

}  // namespace
}  // namespace vask
