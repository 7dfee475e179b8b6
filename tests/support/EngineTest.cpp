/*
 * Runs an engine without a window for one test, steps it by frames or seconds, and checks the
 * error log at the end.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "engine/scene/Clock.h"

namespace vask {

EngineTest::~EngineTest() {
    // Goes before the check, so that errors logged while the engine shuts down count too.
    engine.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Restart(EngineConfig config) {
    if (config.assetsFolder.empty()) config.assetsFolder = assets.path();
    engine.reset();
    engine.emplace(std::move(config));
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Step();
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds, since 0.29 * 100 comes to just under 29 and a plain cast would drop a frame.
    StepFrames(static_cast<int>(std::lround(seconds * Clock::Get().targetFrameRate)));
}

SceneObject& EngineTest::Build(std::string_view json) {
    return Stage::Get().scene().Adopt(*BuildObjects(*ExpandTree(*Json::Parse(json), "test")));
}

}  // namespace vask
