/*
 * Takes copies of a template from a pool, hides them to give them back, and checks which are
 * reused, trimmed or destroyed. Being hidden is what marks a copy as idle.
 */
#include "shell/Pool.h"

#include "support/EngineTest.h"

namespace vask {
namespace {

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        assets.Write("templates/Spark.json", R"({"active": false})");
        pool = Pool::GetObjectPool({"templates/Spark"});
    }

    Ref<Pool> pool;
};

TEST_F(PoolTest, ReusesIdleCopiesAndGivesNothingWhenAllAreBusy) {
    pool->maxCount = 2;
    SceneObject* first = pool->GetInstance();
    SceneObject* second = pool->GetInstance();
    EXPECT_TRUE(second->isShown());
    EXPECT_EQ(pool->GetInstance(), nullptr);

    second->Hide();
    EXPECT_EQ(Pool::GetObjectPool({"templates/Spark"}).GetInstance(), second);
    EXPECT_TRUE(second->isShown());

    first->Hide();
    // The copy is hidden and so looks idle, but its destruction is still pending. The `Ref` below
    // would turn false after the next frames if the pool had handed it out.
    Destroy(*first);
    const Ref<SceneObject> replacement = pool->GetInstance();
    StepFrames();
    EXPECT_TRUE(replacement) << "a copy about to be destroyed was handed out";
}

TEST_F(PoolTest, TrimsOnlyIdleCopiesAndTakesTheRestWithIt) {
    pool->prepareCount = 2;
    pool->SetInterval(0);
    SceneObject& elsewhere = AddObject();
    const Ref<SceneObject> busy = pool->GetInstance(elsewhere);
    const Ref<SceneObject> surplus = pool->GetInstance(elsewhere);
    const Ref<SceneObject> spare = pool->GetInstance(elsewhere);
    surplus->Hide();
    spare->Hide();
    StepSeconds(2);
    EXPECT_TRUE(surplus);

    // With an interval of 0 nothing was trimmed. Now one of the three copies goes, down to
    // `prepareCount` = 2, and the busy one is spared.
    pool->SetInterval(1);
    StepSeconds(2);
    EXPECT_FALSE(surplus);
    EXPECT_TRUE(busy && spare);

    // The copies hang under `elsewhere`, so they do not go with the pool as its children; it has
    // to destroy them itself.
    Destroy(pool->object());
    StepFrames(2);
    EXPECT_FALSE(busy || spare);
}

}  // namespace
}  // namespace vask
