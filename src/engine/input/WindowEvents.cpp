/*
 * Drains SDL's event queue once a frame and posts the events it handles to `Input`, where they
 * wait for the next frame. `Pump` first brings SDL's text input in line with the field that
 * `Input` asks for, then `PostEvent` sorts each polled event to a helper for its kind. Mouse and
 * touch end up as the same finger events, told apart by finger number, with window positions
 * turned into logical ones by `Display`. The only state kept between frames is the text area last
 * handled.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace vask {
namespace {

using Kind = InputEvent::Kind;

// Negative, so that it cannot equal a touch's number, which `PostFinger` masks to zero or more.
constexpr int kMouseFinger = -1;

Vec2 MousePoint(int x, int y) {
    return Display::Get().WindowToLogical({static_cast<float>(x), static_cast<float>(y)});
}

void PostMouse(Kind kind, Uint32 device, int x, int y) {
    // SDL echoes every real touch as a mouse event.
    if (device != SDL_TOUCH_MOUSEID) Input::Get().Post({kind, kMouseFinger, MousePoint(x, y)});
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
    // A laptop's touchpad reports fingers too, but they move the mouse and are nowhere on the screen.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives touch positions as fractions of the window, so 0.5 across a window 800 wide is 400
    // before the conversion.
    const Vec2 size = Display::Get().windowSize();
    const Vec2 position = Display::Get().WindowToLogical({finger.x * size.x, finger.y * size.y});
    // SDL's finger ids have 64 bits. The mask keeps the low 31, which fit an `int` and leave the
    // sign bit clear.
    Input::Get().Post({kind, static_cast<int>(finger.fingerId & SDL_MAX_SINT32), position});
}

void PostWheel(const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    // The position is that of the mouse now, not when the wheel turned.
    SDL_GetMouseState(&x, &y);
    Input::Get().Post({.kind = Kind::Wheel, .position = MousePoint(x, y), .wheel = wheel.preciseY});
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Enter;
        default:
            return std::nullopt;
    }
}

void PostKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // Holding the key down goes back once. The edit keys below do repeat, so a held Backspace
        // goes on deleting.
        if (!key.repeat) Input::Get().PressBack();
    } else if (code == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        // SDL hands over a buffer that the caller must free. `TypeText` takes a `std::string`, so
        // the text has been copied by then.
        char* pasted = SDL_GetClipboardText();
        Input::Get().TypeText(pasted);
        SDL_free(pasted);
    } else if (const auto edit = EditKeyOf(code)) {
        Input::Get().Post({.kind = Kind::Edit, .key = *edit});
    }
}

void PostWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Input::Get().Post({Kind::FocusLost});
        case SDL_WINDOWEVENT_MINIMIZED:
            return Input::Get().Post({Kind::Background});
        // A minimised window may come back maximised, so both count as a return. Maximising a
        // window that was never minimised also posts `Foreground`, with no `Background` before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return Input::Get().Post({Kind::Foreground});
        default:
            return;
    }
}

void PostEvent(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostMouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, event.button.which,
                             event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return PostMouse(Kind::FingerMove, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return PostWheel(event.wheel);
        case SDL_FINGERDOWN:
            return PostFinger(Kind::FingerDown, event.tfinger);
        case SDL_FINGERMOTION:
            return PostFinger(Kind::FingerMove, event.tfinger);
        case SDL_FINGERUP:
            return PostFinger(Kind::FingerUp, event.tfinger);
        case SDL_KEYDOWN:
            return PostKey(event.key);
        case SDL_TEXTINPUT:
            return input.TypeText(event.text.text);
        case SDL_TEXTEDITING:
            return input.Post({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_TEXTEDITING_EXT:
            // The long form of the event owns its text on the heap. The event posted holds a copy,
            // so the buffer is freed only after that.
            input.Post({.kind = Kind::Composition, .text = event.editExt.text ? event.editExt.text : ""});
            return SDL_free(event.editExt.text);
        case SDL_WINDOWEVENT:
            return PostWindowChange(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            return input.Post({Kind::Background});
        case SDL_APP_DIDENTERFOREGROUND:
            return input.Post({Kind::Foreground});
        case SDL_QUIT:
            return input.Post({Kind::CloseRequest});
        default:
            return;
    }
}

}  // namespace

void WindowEvents::Pump() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) PostEvent(event);
}

void WindowEvents::FollowTextEntry() {
    const std::optional<Rect>& area = Input::Get().textEntryArea();
    // An unchanged area makes no SDL calls; a field that moves, or another field, sends its
    // rectangle again.
    if (area && area != textEntryArea_) {
        const Vec2 from = Display::Get().LogicalToWindow({area->x, area->y});
        // Both corners are converted and then subtracted, so an offset in the conversion does not
        // get into the size.
        const Vec2 size = Display::Get().LogicalToWindow({area->x + area->w, area->y + area->h}) - from;
        const SDL_Rect field{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(size.x),
                             static_cast<int>(size.y)};
        SDL_SetTextInputRect(&field);
        SDL_StartTextInput();
    } else if (!area && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
    textEntryArea_ = area;
}

}  // namespace vask
