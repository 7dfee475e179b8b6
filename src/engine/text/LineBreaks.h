#pragma once

namespace vask {

/// A space that separates words and takes no room at the end of a line.
bool IsBreakingSpace(char32_t code);

/// Kana, kanji and full-width forms: writing that has no spaces between its words.
bool IsWide(char32_t code);

/// Whether a line may end between two characters. English breaks between words. Japanese breaks anywhere, except
/// that closing marks and small kana never start a line and opening marks never end one.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace vask
