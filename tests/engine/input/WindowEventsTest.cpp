#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using WindowEventsTest = EngineTest;

TEST_F(WindowEventsTest, TheMouseIsAFingerEscapeIsBackAndClosingQuits) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(Display::Get().OpenWindow());
    const Vec2 spot = Display::Get().LogicalToWindow({200, 900});

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .x = static_cast<int>(spot.x),
                               .y = static_cast<int>(spot.y)}};
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_Event close{.type = SDL_QUIT};
    for (SDL_Event* event : {&click, &escape, &close}) SDL_PushEvent(event);
    StepFrames();

    EXPECT_LT(Distance(Input::Get().newPrimaryTouch().value_or(Vec2{}), {200, 900}), 4);
    EXPECT_TRUE(Input::Get().isBackPressed());
    EXPECT_TRUE(engine->hasQuit());
}

}  // namespace
}  // namespace vask
