#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "support/TempFolder.h"

namespace vask {

/// A test with an engine that has no window and whose assets folder starts empty. A logged error fails the test
/// unless the test takes it with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override;

    /// A new engine, which reads the assets afresh. `assetsFolder` defaults to the temporary one.
    void Restart(EngineConfig config = {});

    void StepFrames(int count = 1);
    void StepSeconds(double seconds);

    SceneObject& AddObject(std::string name = "object") { return Stage::Get().scene().AddChild(std::move(name)); }

    /// Builds an object tree from JSON text into the scene.
    SceneObject& Build(std::string_view json);

    std::vector<std::string> TakeErrors() { return log.Take(LogLevel::Error); }

    LogCapture log;
    TempFolder assets;
    std::optional<Engine> engine;
};

}  // namespace vask
