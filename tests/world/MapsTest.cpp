#include "engine/Scenes.h"
#include "engine/content/Assets.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using MapsTest = GameTest;

// The audit looks at the maps as they lie dormant; this wakes them.
TEST_F(MapsTest, EveryMapStartsWithoutAnError) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    for (const std::string& name : Scenes::Get().Names()) {
        if (!Assets::Get().Has("maps/" + name + ".tmj")) continue;
        ASSERT_TRUE(Play("goto " + name));
    }
}

}  // namespace
}  // namespace vask
