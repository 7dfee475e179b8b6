#pragma once

#include <string>

#include "base/Callback.h"
#include "model/Sounds.h"
#include "shell/hub/CommonCanvas.h"

// Short ways to what every screen and every thing of the field does.

namespace vask {

/// The hub, which exists from the load scene on.
inline CommonCanvas& Hub() {
    return *CommonCanvas::Instance;
}

/// Whether a screen or the message window holds field play still.
inline bool IsFrozen() {
    return CommonCanvas::isSomeThingPanelOpen;
}

void Play(Music music);
void Play(SystemSound sound);
void Play(BattleSound sound);
void Play(LongSound sound);

/// Shows a text in the message window, and calls back once the window has closed.
void ShowMessage(const std::string& text);
void ShowMessage(const std::string& text, Callback<> closed);

/// Shows a line in the notice box, in place of the one that it may be showing.
void ShowNotice(const std::string& text);

/// Shows a question with the yes/no box over it. The answer is 1 for yes and 0 for no; the back key gives none.
/// The question stays until the callback calls `CloseMessage` or shows another text.
void Ask(const std::string& text, Callback<int> answered);

void CloseMessage();

}  // namespace vask
