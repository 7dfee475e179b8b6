/*
 * Edits one line of text from the frame's input events and draws it with a caret. Confirmed
 * characters live in `editor_` and the input method's pending ones in `composition_`; measuring
 * and drawing work on the two joined at the caret. All fields share `focused_`, so one field at a
 * time handles events, and focusing another submits the first. Editing ends through `Submit`,
 * which merges the pending characters, gives up the focus and then raises the events.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "base/text/Utf8.h"
#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Clock.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Box.h"
#include "engine/ui/TextPlacement.h"

namespace vask {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;
/// A placeholder may shrink to this share of the size.
constexpr float kSmallestPlaceholder = 0.6f;

}  // namespace

std::string TextInput::text() const {
    return EncodeUtf8(editor_.characters());
}

void TextInput::SetText(std::string_view text) {
    composition_.clear();
    editor_.Clear();
    editor_.Insert(text, characterLimit);
}

std::string TextInput::ShownText() const {
    return isEmpty() ? placeholder.Text() : EncodeUtf8(ShownCharacters());
}

void TextInput::Focus() {
    if (focused_ && !isFocused()) focused_->Submit();
    // Submitting the other field runs its handlers, which may stop this one, so this is asked only
    // afterwards.
    if (!isRunning()) return;
    focused_ = this;
    idleSeconds_ = 0;
}

void TextInput::Unfocus() {
    if (!isFocused()) return;
    focused_ = nullptr;
    composition_.clear();
    Input::Get().SetTextEntryArea(std::nullopt);
}

void TextInput::Submit() {
    if (!isFocused()) return;
    // What the player sees in the field is what they mean, whether or not the input method has confirmed it.
    const size_t lengthBefore = editor_.characters().size();
    editor_.Insert(EncodeUtf8(composition_), characterLimit);
    // Must follow the insertion, because it clears `composition_`, and precede the events: a
    // handler that hides this field comes back here through `OnDisable` and then finds no editing
    // to end.
    Unfocus();
    if (editor_.characters().size() != lengthBefore) onChange.Emit();
    onSubmit.Emit();
}

void TextInput::SubmitBeforeTouchesElsewhere(const Input& input) {
    if (!focused_) return;
    const std::optional<Placement> placement = focused_->box().Locate();
    for (const InputEvent& event : input.events()) {
        const bool isElsewhere = !placement || !placement->rect.Contains(event.position);
        // The loop must end here, since `Submit` gives up the `focused_` that another pass would
        // use.
        if (event.kind == InputEvent::Kind::FingerDown && isElsewhere) return focused_->Submit();
    }
}

void TextInput::OnCreate() {
    Control::OnCreate();
    // A game in the background may be ended without another frame, and one that quits has none left.
    Input::Get().pauseChanged.Connect(this, [this](bool isPaused) {
        if (isPaused) Submit();
    });
    Engine::Get().quitting.Connect(this, [this] { Submit(); });
}

void TextInput::OnTouchUp(const Touch& touch, bool isTap) {
    const std::optional<Placement> placement = box().Locate();
    // Pending characters are shown at the caret, so a tap does not move it while there are some.
    if (!isTap || !placement || !composition_.empty()) return;

    // The distance from the start of the line, in layout pixels: with the content at 100, a scale
    // of 2 and a line starting at 10, a tap at 160 gives 60 / 2 - 10 = 20. It is worked out before
    // `Focus`, because the start of the line depends on the focus.
    float x = (touch.position.x - placement->content.x) / placement->scale.x - StartOfLine(TextRoomOf(*placement).x);
    size_t caret = 0;
    for (const char32_t code : editor_.characters()) {
        const float advance = Fonts::Get().AdvanceOf(code) * size;
        // The caret goes to the nearer side of a letter. With advances of 20, an x of 29 passes
        // the first letter and leaves 9, which is under 10, so the caret lands at 1.
        if (x < advance / 2) break;
        x -= advance;
        ++caret;
    }
    editor_.MoveCaret(caret);
    Focus();
}

void TextInput::OnUpdate() {
    if (!isFocused()) return;
    const std::optional<Placement> placement = box().Locate();
    if (!placement || !isInteractable) return Submit();

    idleSeconds_ += UnscaledDeltaTime();
    Input::Get().SetTextEntryArea(placement->rect);
    for (const InputEvent& event : Input::Get().events()) {
        // An earlier event, such as Enter, may have ended the editing; the rest of the frame's
        // events are then not for this field.
        if (isFocused()) Handle(event);
    }
}

void TextInput::OnDisable() {
    Submit();
    Control::OnDisable();
}

void TextInput::Handle(const InputEvent& event) {
    const size_t lengthBefore = editor_.characters().size();
    switch (event.kind) {
        case InputEvent::Kind::Text:
            composition_.clear();
            editor_.Insert(event.text, characterLimit);
            break;
        case InputEvent::Kind::Composition:
            composition_ = DecodeUtf8(event.text);
            break;
        case InputEvent::Kind::Edit:
            if (!composition_.empty()) return;  // The key was meant for the input method.
            if (event.key == EditKey::Enter) return Submit();
            editor_.Press(event.key);
            break;
        default:
            return;
    }
    idleSeconds_ = 0;
    // Moving the caret or composing leaves the length alone and so raises nothing.
    if (editor_.characters().size() != lengthBefore) onChange.Emit();
}

void TextInput::Draw(Canvas& canvas, const Placement& placement) {
    // `TextPoseIn` divides by the scale.
    if (placement.scale.x <= 0 || placement.scale.y <= 0) return;
    const Vec2 room = TextRoomOf(placement);
    const Vec2 lineCorner{StartOfLine(room.x), (room.y - kLineHeight * size) / 2};

    block_.text = ShownText();
    block_.isLiteral = true;
    block_.style = {
        .size = size, .minSize = size * kSmallestPlaceholder, .align = align, .outline = outline, .isWrapped = false};
    // Only the placeholder is held to the width of the room, where it may shrink; typed text keeps
    // its size and slides instead.
    const Vec2 textSize = block_.Arrange({isEmpty() ? room.x : kUnboundedText, kUnboundedText}).size;
    const Vec2 corner = isEmpty() ? (room - textSize) * AlignmentOf(block_.style) : lineCorner;

    canvas.PushClip(placement.content.Grown(outline + kCaretWidth));
    block_.Draw(canvas, TextPoseIn(placement, corner), color,
                placement.tint * kWhite.WithAlpha(isEmpty() ? kPlaceholderAlpha : 1));
    if (isFocused()) DrawCaret(canvas, placement, lineCorner);
    canvas.PopClip();
}

/// Also underlines what the input method has not yet confirmed.
void TextInput::DrawCaret(Canvas& canvas, const Placement& placement, Vec2 corner) const {
    const auto fill = [&](Vec2 at, Vec2 extent) {
        const Vec2 from = placement.content.min() + (corner + at) * placement.scale;
        canvas.FillRect({from.x, from.y, extent.x * placement.scale.x, extent.y * placement.scale.y},
                        color * placement.tint);
    };
    const float start = WidthOf(editor_.caret());
    // The caret is drawn after the pending characters, so `end` exceeds `start` only while there
    // are some.
    const float end = WidthOf(editor_.caret() + composition_.size());
    const float height = kLineHeight * size;
    if (end > start) fill({start, height - kCaretWidth}, {end - start, kCaretWidth});
    // Visible in the first half of each period: 2.3 idle seconds leave 0.3 and show it, 2.7 leave
    // 0.7 and hide it.
    if (std::fmod(idleSeconds_, kBlinkSeconds) < kBlinkSeconds / 2) fill({end, 0}, {kCaretWidth, height});
}

std::u32string TextInput::ShownCharacters() const {
    return std::u32string(editor_.characters()).insert(editor_.caret(), composition_);
}

float TextInput::WidthOf(size_t count) const {
    return WidthOfLetters(ReadLiteralText(EncodeUtf8(ShownCharacters().substr(0, count))), size);
}

float TextInput::StartOfLine(float room) {
    const float spare = room - WidthOf(std::u32string::npos);
    // A line that fits needs no sliding, and one too long shows its beginning when the field is
    // not focused.
    if (spare >= 0 || !isFocused()) {
        scroll_ = 0;
        return std::max(spare, 0.f) * AlignmentOf({.align = align}).x;
    }
    const float caret = WidthOf(editor_.caret() + composition_.size());
    // Slides no further than the caret requires. With a room of 100, a text of 150 and the caret
    // at 120, `scroll_` goes from 0 to 20; if the caret then moves to 10, it drops to 10. The
    // limit of `-spare`, here 50, keeps a gap from opening at the right after a deletion.
    scroll_ = std::min({std::max(scroll_, caret - room), caret, -spare});
    return -scroll_;
}

}  // namespace vask
