#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace vask {

/// One line of text and a caret in it. Positions and limits count characters, not bytes.
class LineEditor {
public:
    const std::u32string& characters() const { return characters_; }
    size_t caret() const { return caret_; }

    void MoveCaret(size_t position);
    void Clear() { *this = {}; }

    /// Inserts at the caret as much as keeps the line within `limit` (0: any length), less line ends and other
    /// control characters.
    void Insert(std::string_view text, int limit);

    void Press(EditKey key);

private:
    std::u32string characters_;
    size_t caret_ = 0;
};

}  // namespace vask
