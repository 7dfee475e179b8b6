#pragma once

#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "support/GameTest.h"

namespace vask {

/// A game at home, where a test places things as a map would.
class PlacingTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    /// Builds a list of objects around the hero's feet, and lets a moment pass. Returns what holds them.
    SceneObject& Place(const std::string& objects) {
        const Result<Json> tree = ExpandTree(*Json::Parse(R"({"children": [)" + objects + "]}"), "test");
        if (!tree) Panic(tree.error().message);
        Result<std::unique_ptr<SceneObject>> built = BuildObjects(*tree);
        if (!built) Panic(built.error().message);
        (*built)->localPosition = HeroPosition();
        SceneObject& holder = Stage::Get().scene().Adopt(std::move(*built));
        EXPECT_TRUE(Play("wait 0.2"));
        return holder;
    }

    static Vec2 HeroPosition() { return Hero::Instance->object().position(); }

    /// Waits for a page with those words, and taps it away.
    void Read(const std::string& words) {
        ASSERT_TRUE(Play("wait 1.4"));
        EXPECT_THAT(ObserveGame().texts, testing::Contains(testing::HasSubstr(words)));
        ASSERT_TRUE(Play("tap textBG\nwait 0.1"));
    }
};

}  // namespace vask
