#pragma once

#include "shell/panel/Panel.h"

namespace vask {

/// The two answers to the question in the message window. The back key closes it without an answer.
class YesNoPanel : public Panel {
public:
    static constexpr int kNo = 0;
    static constexpr int kYes = 1;

    DERIVED_OPERATIONS(Panel, PressYes, PressNo)

    /// The callback gets `kYes` or `kNo`. It may ask a further question, which keeps the box open.
    void PanelInit(Callback<int> callback);
    void PressYes() { Answer(kYes); }
    void PressNo() { Answer(kNo); }

private:
    using Panel::PanelInit;

    void Answer(int answer);

    Callback<int> action;
    bool isAwaitingAnswer_ = false;
};

}  // namespace vask
