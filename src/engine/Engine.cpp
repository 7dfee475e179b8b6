/*
 * Creates the engine's services, runs them frame by frame and takes them down again. A frame
 * starts with time and input, goes through the fixed physics steps, the updates, tweens and
 * animators, and then draws if the display is visible. Objects are destroyed and scenes swapped
 * only at its end. Two flags carry a swap into the following frames, where the new scene is
 * settled once and its first drawing gets unlimited time.
 */
#include "engine/Engine.h"

#include <utility>

#include "base/Global.h"
#include "base/math/Random.h"
#include "engine/EngineComponents.h"
#include "engine/FramePacer.h"
#include "engine/Scenes.h"
#include "engine/animation/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/PictureBudget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/system/Heap.h"
#include "engine/system/System.h"
#include "engine/text/Fonts.h"
#include "engine/text/StringTables.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Ui.h"

namespace vask {

/// Made in this order and destroyed in the opposite one: a service may use those above it.
struct Engine::Services {
    // Must stay first, as members below are initialised from it.
    EngineConfig config;

    Clock clock;
    GameRandom random{config.seed};
    Assets assets{config.assetsFolder};
    Theme theme;
    ComponentRegistry registry;
    TemplateLibrary templates;

    // Input, drawing, text and widgets.
    Display display{config.display};
    PictureBudget pictures;
    SpriteLibrary sprites;
    WorldView worldView;
    Fonts fonts;
    StringTables stringTables{config.language};
    Input input;
    WindowEvents windowEvents;
    Ui ui;

    Physics physics;
    // The raw pointers here and below belong to `config`, which is destroyed after the services
    // that receive them. They are null where the config sets none.
    Audio audio{config.audioOutput.get()};
    HttpClient http{config.httpTransport.get()};
    System system{config.language, config.webBrowser.get()};

    // Tweens and animators.
    Tweener tweener;
    Animators animators;

    Scheduler scheduler;
    Stage stage;
    Scenes scenes;
};

// The config is moved into the first member, and the other members then start from that copy, not
// from the emptied parameter.
Engine::Engine(EngineConfig config) : services_(new Services{std::move(config)}) {
    KeepFreedMemory();
    RegisterEngineComponents(services_->registry);
    services_->input.closeRequested.Connect(this, &Engine::Quit);
    SpriteLibrary& sprites = services_->sprites;
    services_->stage.sceneUnloaded.Connect(&sprites, [&sprites](const std::string&) { sprites.DropUnused(); });
}

Engine::~Engine() {
    // Done while all services still exist. Left to the members' own destruction, the stage would
    // go after `scenes` is already gone.
    services_->stage.Clear();
    ResetGlobals();
}

void Engine::Step(double realSeconds) {
    Services& services = *services_;
    services.clock.BeginFrame(realSeconds);

    // Comes before the input's frame begins, and the interface gets its turn after that.
    if (services.display.hasWindow()) services.windowEvents.Pump();
    services.input.BeginFrame();
    services.ui.Dispatch();

    services.physics.BeginSteps();
    // Runs as often as the clock hands out a step, which can be several times in a frame or not at
    // all. In each step the objects act before physics moves on.
    while (services.clock.TakeFixedStep()) {
        services.stage.FixedUpdate();
        services.physics.Step(FixedDeltaTime());
    }
    // The fraction is taken after the loop, when no whole step is left to run.
    services.physics.Interpolate(services.clock.fixedFraction());

    services.stage.StartNewcomers();
    // Reading the flag also clears it, so this happens once for each swap, after the new objects
    // have started.
    if (std::exchange(isSceneNew_, false)) {
        services.physics.Settle();
        isSceneDrawn_ = false;
    }
    services.stage.Update();
    services.http.Poll();
    services.scheduler.Step();

    services.tweener.Step(DeltaTime(), UnscaledDeltaTime());
    services.animators.Step(DeltaTime());

    // Comes after tweens and animators, so that objects can react to where these have put things
    // in this frame.
    services.stage.LateUpdate();

    // While nothing is visible the rest of the frame still runs, and a new scene keeps its
    // unlimited first drawing until it is really drawn.
    if (services.display.isVisible()) {
        Draw();
        services.display.Present();
    }

    services.scheduler.StepEndOfFrame();
    services.stage.DestroyDoomed();
    // Swapping last means that a scene asked for in the middle of a frame does not replace the one
    // still being updated. The next frame reads the flag.
    isSceneNew_ = services.scenes.SwapIfRequested();
}

void Engine::Step() {
    // At a target of 50 frames a second this is 0.02 seconds, however long the frame really takes.
    Step(1.0 / services_->clock.targetFrameRate);
}

void Engine::Draw() {
    // A new scene's first frame makes ready all that it shows, as a change of scene is a wait all the same.
    Draw(std::exchange(isSceneDrawn_, true) ? services_->config.firstDrawAllowance : Ui::kUnlimited);
}

void Engine::Draw(double firstDrawAllowance) {
    Services& services = *services_;
    services.pictures.BeginFrame();
    // A frame that has time for all that is new waits for the disk too.
    services.sprites.BeginFrame(firstDrawAllowance != Ui::kUnlimited);
    Canvas& canvas = services.display.BeginFrame(services.worldView.background());
    services.worldView.Draw(canvas);
    // Drawn after the world, so the interface lies on top.
    services.ui.Draw(canvas, firstDrawAllowance);
    services.sprites.EndFrame();
}

Result<Bitmap> Engine::Screenshot() {
    // Calls the inner overload directly and leaves `isSceneDrawn_` alone, so a screenshot does not
    // use up the new scene's first drawing.
    Draw(Ui::kUnlimited);
    // Read before presenting, while the drawn frame is still the current one. It is presented even
    // if reading fails.
    Result<Bitmap> frame = services_->display.ReadPixels();
    services_->display.Present();
    return frame;
}

void Engine::Run() {
    // The loop tests the flag only between frames, so a frame in which `Quit` is called still runs
    // to its end.
    FramePacer pacer;
    while (!hasQuit_) Step(pacer.AwaitFrame(services_->clock.targetFrameRate));
}

void Engine::Quit() {
    // The flag is set before the signal goes out, so a handler that calls `Quit` again raises
    // nothing.
    if (!std::exchange(hasQuit_, true)) quitting.Emit();
}

}  // namespace vask
