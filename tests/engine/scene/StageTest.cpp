/*
 * Drives scenes through loading, frames, hiding, destruction and restart, and checks the hooks
 * that components receive. Components write each hook into one shared journal, which a test takes
 * and empties between steps, so each expectation covers just the frames since the last take.
 * Scenes come from JSON written into the test's assets, which is why the fixture first registers
 * the component types by name. Loading takes effect while a frame is stepped, so entering a scene
 * always includes one.
 */
#include "base/Global.h"
#include "engine/Scenes.h"
#include "engine/content/ComponentRegistry.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Global<std::string> journal;

std::string TakeJournal() {
    return std::exchange(*journal, {});
}

/// Writes each of its hooks into the journal.
struct Reporter : Component {
    int order = 0;

    // Lets scene JSON set the order, as the scene with -1 does below.
    FIELDS(order)

    void Note(std::string_view hook) { *journal += fmt::format("{}.{} ", object().name, hook); }
    int StartOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Keeper : Component {
    static inline Ref<Keeper> Instance;

    // The first keeper claims the instance and outlives its scene. A later one finds it taken and
    // is removed before its start hook.
    void OnCreate() override { BecomeInstance(Instance, *this); }
    void OnStart() override { *journal += "keeper.start "; }
};

class StageTest : public EngineTest {
protected:
    StageTest() {
        ComponentRegistry::Get().Add<Reporter>("Reporter");
        ComponentRegistry::Get().Add<Keeper>("Keeper");
    }

    void Enter(std::string name) {
        LoadScene(std::move(name));
        StepFrames();
    }
};

TEST_F(StageTest, AnObjectThatShowsItselfAgainWhileItIsDestroyedStopsRunning) {
    struct Stubborn : Component {
        void OnDisable() override { object().Show(); }
    };
    SceneObject& object = Stage::Get().scene().AddChild("a");
    object.Add<Stubborn>();
    object.Add<Reporter>();
    StepFrames();

    Destroy(object);
    // Drops what was written so far, so the journal holds the two frames after the call to
    // Destroy. The object still finishes the first of them, and being shown from its own disable
    // hook must not bring further hooks.
    TakeJournal();
    StepFrames(2);
    EXPECT_THAT(TakeJournal(), testing::EndsWith("a.late a.disable a.destroy "));
}

TEST_F(StageTest, HooksComeInFrameOrder) {
    assets.Write("scenes/One.json", R"({"children": [
        {"name": "a", "Reporter": {}},
        {"name": "b", "Reporter": {"order": -1}},
        {"name": "hidden", "active": false, "Reporter": {}}]})");
    Enter("One");
    // Creation and enabling follow the order in the file, and the hidden object is created but not
    // enabled. Start waits for the next frame, where b's -1 puts it ahead of a.
    EXPECT_EQ(TakeJournal(), "a.create b.create hidden.create a.enable b.enable ");
    StepFrames();
    EXPECT_EQ(TakeJournal(), "b.start a.start b.update a.update b.late a.late ");

    const Ref<SceneObject> b = Stage::Get().scene().Find("b");
    Stage::Get().scene().Find("a")->Hide();
    // Destruction waits for the end of the frame: the reference still holds right after the call,
    // and b gets its updates before it is disabled and destroyed. Hiding, in contrast, disables a
    // at once.
    Destroy(*b);
    EXPECT_TRUE(b);
    StepFrames();
    EXPECT_EQ(TakeJournal(), "a.disable b.fixed b.update b.late b.disable b.destroy ");
    EXPECT_FALSE(b);
}

TEST_F(StageTest, TheFirstServiceOutlivesItsSceneAndLaterCopiesGo) {
    assets.Write("scenes/One.json",
                 R"({"children": [{"name": "keeper", "tag": "Kept", "Keeper": {}}, {"name": "rock"}]})");
    Tracked listener;
    Stage::Get().sceneUnloaded.Connect(&listener, [](const std::string& name) { *journal += name + ".unloaded "; });
    Enter("One");
    const Ref<Keeper> first = Keeper::Instance;
    const Ref<SceneObject> rock = Stage::Get().scene().Find("rock");

    Enter("One");
    StepFrames();
    // One start for two visits: the copy in the second scene never got that far.
    EXPECT_EQ(TakeJournal(), "keeper.start One.unloaded ");
    EXPECT_FALSE(rock);
    EXPECT_THAT(Stage::Get().FindAll<Keeper>(), ElementsAre(first.get()));
    EXPECT_EQ(FindWithTag("Kept"), &first->object());

    // A restart must also reset globals, so this text may not survive it.
    journal = "left over";
    Restart();
    EXPECT_FALSE(Keeper::Instance);
    EXPECT_EQ(*journal, "");
}

TEST_F(StageTest, ABrokenSceneLeavesTheOldOneStanding) {
    assets.Write("scenes/Good.json", "{}");
    // The valid first child comes before the faulty one, so the empty journal below shows that a
    // scene that fails to load runs no hooks, not even for its sound parts.
    assets.Write("scenes/Bad.json", R"({"children": [{"Reporter": {}}, {"Nonsense": {}}]})");
    EXPECT_THAT(Scenes::Get().Names(), ElementsAre("Bad", "Good"));
    for (const char* name : {"Good", "Bad", "Missing"}) Enter(name);

    EXPECT_EQ(ActiveSceneName(), "Good");
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Bad.json"), HasSubstr("Missing")));
}

TEST_F(StageTest, PositionsPassThroughTurnedAndScaledParents) {
    SceneObject& child = *Build(R"({"position": [10, 0], "rotation": 90, "scale": 2,
                                    "children": [{"name": "child", "position": [1, 0]}]})")
                              .Find("child");
    // The local (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2). Backwards, (4,
    // 0) is (-6, 0) from the parent, turned back (0, 6), and halved (0, 3).
    EXPECT_LT(Distance(child.position(), {10, 2}), 1e-5f);
    child.SetPosition({4, 0});
    EXPECT_LT(Distance(child.localPosition, {0, 3}), 1e-5f);
}

}  // namespace
}  // namespace vask
