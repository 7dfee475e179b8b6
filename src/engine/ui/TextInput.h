#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Operation.h"
#include "engine/text/LineEditor.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Control.h"

namespace vask {

/// A field for one line of a player's text, which is never read as tags. A tap gives it the keyboard. However the
/// editing ends (Enter, a touch elsewhere, another field taking the keyboard, the field hidden or made unusable, the
/// game going to the background or quitting), it submits what the player typed, so that nothing typed is lost. A text
/// too long for the box slides to keep the caret in view.
class TextInput : public Control {
public:
    float size = 30;
    float outline = 0;
    TextAlign align = TextAlign::Left;
    Color color;
    LocalizedString placeholder;  ///< Shown faintly while the field is empty.
    int characterLimit = 0;       ///< 0: none.
    Operation onChange;
    Operation onSubmit;

    DERIVED_FIELDS(Control, size, outline, align, color, placeholder, characterLimit, onChange, onSubmit)

    std::string text() const;
    /// Raises no event.
    void SetText(std::string_view text);

    /// The text with the input method's unconfirmed characters, or else the placeholder.
    std::string ShownText() const;

    bool isFocused() const { return focused_ == this; }
    void Focus();

    /// Submits the field being edited if a finger comes down elsewhere, before any control hears of the touch: a
    /// button may change what the field is about.
    static void SubmitBeforeTouchesElsewhere(const Input& input);

    float MeasureHeight(float) override { return kLineHeight * size; }
    void Draw(Canvas& canvas, const Placement& placement) override;

private:
    void OnCreate() override;
    void OnTouchUp(const Touch& touch, bool isTap) override;
    void OnUpdate() override;
    void OnDisable() override;

    void Handle(const InputEvent& event);
    /// Ends the editing, if it is going on, and keeps what was typed.
    void Submit();
    /// Gives up the keyboard; only `Submit` calls it.
    void Unfocus();

    bool isEmpty() const { return editor_.characters().empty() && composition_.empty(); }
    std::u32string ShownCharacters() const;
    /// The width of the first `count` shown characters.
    float WidthOf(size_t count) const;
    /// Where the line starts in a room of that width.
    float StartOfLine(float room);
    void DrawCaret(Canvas& canvas, const Placement& placement, Vec2 corner) const;

    static inline Ref<TextInput> focused_;

    LineEditor editor_;
    std::u32string composition_;
    TextBlock block_;
    float scroll_ = 0;
    float idleSeconds_ = 0;  ///< Since the last edit; the caret blinks by it.
};

}  // namespace vask
