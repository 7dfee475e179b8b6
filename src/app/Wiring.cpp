#include "app/Wiring.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "shell/SlotSession.h"
#include "shell/hub/CommonCanvas.h"

namespace vask {

// One line a call: `LowerClass::signal.Connect(this, [] { HigherClass::Operation(); });`
Wiring::Wiring() {
    // The hero is set up before anything else hears that a slot has begun.
    SlotSession::changed.Connect(this, [](SlotSession::Change change) {
        if (change == SlotSession::Change::Began) Hero::Instance->HeroInit();
    });
    CommonCanvas::gameStopStarted.Connect(this, [] {
        if (Hero::Instance) Hero::Instance->heroMoveManager->JoyStickInit();
    });
}

}  // namespace vask
