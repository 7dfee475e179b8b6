/*
 * Plays animator states on objects built from JSON and checks what reaches their components:
 * sprite frames, scale, colour and calls of named operations. Animate builds the object, a step of
 * the engine moves time on, and the test then reads the components or what Listener has heard. One
 * test sets its states up in code instead, to control the order in which things are added and
 * shown.
 */
#include "engine/animation/Animator.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

// Stands at the receiving end of animation events, which call its OPERATIONS by name. Numbers are
// joined in order of arrival, so "121" means three calls.
struct Listener : Component {
    void Note(int number) { heard += std::to_string(number); }
    void SelfClose() { object().Hide(); }
    OPERATIONS(Note, SelfClose)

    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Written before Restart so that the engine used by the tests starts with the spark sheet
        // in its index.
        assets.Write("sprites/index.json", R"({"spark": {"width": 8, "height": 8, "frames": 4, "pivot": [4, 4]}})");
        Restart();
        ComponentRegistry::Get().Add<Listener>("Listener");
    }

    Animator& Animate(const std::string& states) {
        object = Build(R"({"name": "effect", "Listener": {}, "children": [{"name": "body", "SpriteRenderer": {}}],
                           "Animator": {"states": )" +
                       states + "}}");
        return *object->Get<Animator>();
    }

    std::string TakeHeard() { return std::exchange(object->Get<Listener>()->heard, {}); }

    Ref<SceneObject> object;
};

TEST_F(AnimatorTest, TracksPlayOnAChildUntilAnEventHidesItAndStartAnewWhenShown) {
    Animate(R"([{"length": 0.4, "events": [{"time": 0.4, "call": "SelfClose"}], "tracks": [{
        "child": "body", "sheet": "spark",
        "scale": [{"time": 0, "value": [1, 1]}, {"time": 0.2, "value": [5, 1], "ease": "inQuad"}],
        "alpha": [{"time": 0.2, "value": 1}, {"time": 0.4, "value": 0}]}]}])");
    const SpriteRenderer& body = *object->Find("body")->Get<SpriteRenderer>();

    // Halfway to the second scale key, inQuad gives 0.5 * 0.5 = 0.25, so the scale is 1 + 4 * 0.25
    // = 2. Four frames share 0.4 s, so frame 1 has just begun. Before its first key, alpha already
    // holds that key's value.
    engine->Step(0.1);
    EXPECT_EQ(body.sprite.frame(), 1);
    EXPECT_FLOAT_EQ(body.object().scale.x, 2);
    EXPECT_EQ(body.color.a, 1);

    // This passes the end at 0.4 s. The last frame and the final alpha must be applied even though
    // the event there hides the object.
    StepSeconds(0.35);
    EXPECT_FALSE(object->isShown());
    EXPECT_EQ(body.sprite.frame(), 3);
    EXPECT_EQ(body.color.a, 0);

    object->Show();
    EXPECT_EQ(body.sprite.frame(), 0);
    EXPECT_EQ(body.color.a, 1);
    // Had the state gone on from its old time, the object would be hidden at once; 0.35 s from a
    // fresh start is still short of the event.
    StepSeconds(0.35);
    EXPECT_TRUE(object->isShown());
    StepSeconds(0.1);
    EXPECT_FALSE(object->isShown());
}

TEST_F(AnimatorTest, EveryEventIsRaisedOnceAcrossLoopsTriggersAndJumps) {
    Animator& animator = Animate(R"json([
        {"name": "walk", "length": 1, "isLooping": true,
         "events": [{"time": 0, "call": "Note(1)"}, {"time": 0.5, "call": "Note(2)"}]},
        {"name": "swing", "trigger": "Atk", "length": 1, "next": "walk", "events": [{"time": 1, "call": "Note(3)"}]}
    ])json");
    // A step of 1/16 s at a speed of seconds * 16 moves the animator by exactly that many seconds
    // in a single step.
    const auto pass = [&](float seconds) {
        animator.speed = seconds * 16;
        engine->Step(1.0 / 16);
        return TakeHeard();
    };

    // A step of no length raises nothing and does not use up the event at 0. The 2.25 s after it
    // pass 0, 0.5, 1, 1.5 and 2, which gives 1, 2, 1, 2, 1.
    EXPECT_EQ(pass(0), "");
    EXPECT_EQ(pass(2.25f), "12121");
    // Starting at the very end of the loop counts as its beginning, so the event at 0 is raised
    // once. From 0.75, a move of 0.125 meets no event.
    animator.Play("walk", 1);
    EXPECT_EQ(pass(0.25f), "1");
    animator.Play("walk", 0.75f);
    EXPECT_EQ(pass(0.125f), "");

    animator.SetTrigger("Atk");
    EXPECT_EQ(pass(0.75f), "");
    // swing stands at 0.75, so this step crosses its end and raises 3, then spends the remaining
    // 0.25 s in walk and raises 1.
    EXPECT_EQ(pass(0.5f), "31");
    EXPECT_EQ(animator.stateName(), "walk");
}

TEST_F(AnimatorTest, MistakesInContentAreNamed) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"([{"name": "a", "length": 0, "isLooping": true}])", "length"},
        {R"([{"name": "a", "next": "nowhere"}])", "nowhere"},
        {R"([{"name": "a", "events": [{"time": 2, "call": "SelfClose"}]}])", "past the end"},
        {R"([{"name": "a", "tracks": [{"child": "tail"}]}])", "tail"},
        {R"([{"name": "a", "tracks": [{"sheet": "spark"}]}])", "no sprite"},
    };
    for (const auto& [states, complaint] : kCases) {
        Animate(states);
        StepSeconds(1.5);
        // A single matcher in ElementsAre allows exactly one error, so a mistake reported anew at
        // every step would fail here.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST_F(AnimatorTest, KeepsAStateChosenWhileItsObjectIsBeingShown) {
    // Chooser is added ahead of the Animator and picks a state from within Show. The Animator's
    // own start must not put the first state back afterwards.
    struct Chooser : Component {
        void OnEnable() override { object().Get<Animator>()->Play("second"); }
    };
    SceneObject& shown = Stage::Get().scene().AddChild("shown");
    // Hidden before the components are added, so OnEnable waits for Show, by which time the second
    // state has its name.
    shown.Hide();
    shown.Add<Chooser>();
    Animator& late = shown.Add<Animator>();
    late.states.resize(2);
    late.states[1].name = "second";

    shown.Show();
    EXPECT_EQ(late.stateName(), "second");
}

}  // namespace
}  // namespace vask
