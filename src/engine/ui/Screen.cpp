/*
 * Registers the screen with the `Ui` while it is enabled, and picks the area to which it is
 * anchored.
 */
#include "engine/ui/Screen.h"

#include "engine/render/Display.h"
#include "engine/ui/Ui.h"

namespace vask {

Rect Screen::room() const {
    return isInSafeArea ? Display::Get().safeArea() : kScreenRect;
}

void Screen::OnEnable() {
    Widget::OnEnable();
    Ui::Get().Add(*this);
}

void Screen::OnDisable() {
    Widget::OnDisable();
    Ui::Get().Remove(*this);
}

}  // namespace vask
