/*
 * Edits a string of code points, so one step or deletion covers one code point whatever its length
 * in UTF-8. The caret stays between 0 and the length, which the insertions and erasures rely on.
 */
#include "engine/text/LineEditor.h"

#include <algorithm>

#include "base/text/Utf8.h"
#include "engine/text/RichText.h"

namespace vask {

void LineEditor::MoveCaret(size_t position) {
    caret_ = std::min(position, characters_.size());
}

void LineEditor::Insert(std::string_view text, int limit) {
    for (const char32_t code : DecodeUtf8(text)) {
        // A line already at the limit takes nothing more, but is not shortened.
        if (limit > 0 && std::ssize(characters_) >= limit) return;
        if (!IsControlCharacter(code)) characters_.insert(caret_++, 1, code);
    }
}

void LineEditor::Press(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) characters_.erase(--caret_, 1);
            return;
        case EditKey::Delete:
            // At the end of the line this erases nothing, since `erase` accepts a position equal
            // to the length.
            characters_.erase(caret_, 1);
            return;
        case EditKey::Left:
            return MoveCaret(caret_ > 0 ? caret_ - 1 : 0);
        case EditKey::Right:
            return MoveCaret(caret_ + 1);
        case EditKey::Home:
            return MoveCaret(0);
        case EditKey::End:
            return MoveCaret(characters_.size());
        case EditKey::Enter:
            return;
    }
}

}  // namespace vask
