#pragma once

#include <ostream>

#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "support/EngineTest.h"

namespace vask {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.w << " x " << rect.h;
}

/// A test that builds widgets and touches them. Each gesture takes a frame.
class UiTest : public EngineTest {
protected:
    /// Builds a screen around a JSON list of objects, given without its brackets.
    void BuildScreen(const std::string& children) { Build(R"({"Screen": {}, "children": [)" + children + "]}"); }

    SceneObject& Named(std::string_view path) { return *Ref(Stage::Get().scene().Find(path)); }
    template <class T>
    T& The(std::string_view path) {
        return *Ref(Named(path).Get<T>());
    }
    Rect RectOf(std::string_view path) { return Box::Of(Named(path)).Locate().value_or(Placement{}).rect; }

    void Press(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerDown, finger, point}); }
    void Move(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerMove, finger, point}); }
    void Lift(Vec2 point, int finger = 0) { Send({InputEvent::Kind::FingerUp, finger, point}); }
    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    void Send(InputEvent event) {
        Input::Get().Post(std::move(event));
        StepFrames();
    }
};

}  // namespace vask
