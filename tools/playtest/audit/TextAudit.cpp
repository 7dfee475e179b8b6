/*
 * Checks pairs of Japanese and English wording, both for the string tables and for the names and
 * descriptions that the table audit passes in. AuditWording is the common entry: it first makes
 * sure that both texts are there, then compares their placeholders, glyphs and punctuation. The
 * helpers keep no state and report straight into the findings.
 */
#include <set>

#include <algorithm>

#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "engine/text/Fonts.h"
#include "engine/text/StringTables.h"
#include "playtest/audit/Audit.h"

namespace vask {
namespace {

// A line break needs no glyph. A character that is missing is reported at each place it occurs.
void CheckGlyphs(Findings& findings, std::string_view where, std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
        if (code != '\n' && !Fonts::Get().HasGlyph(code)) findings.Add(where, "no font has {}", EncodeUtf8({&code, 1}));
    }
}

// The range runs from U+3041 to U+9FA0, which takes in hiragana, katakana and the common kanji.
// Punctuation such as "。" (U+3002) lies below it and does not count.
bool HasKanaOrKanji(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t code) { return code >= U'ぁ' && code <= U'龠'; });
}

/// Japanese writes brackets and ellipses full width: "（", "【" and "……", never "(", "[" or "...".
void CheckJapanesePunctuation(Findings& findings, std::string_view where, std::string_view text) {
    for (const std::string_view mark : {"(", ")", "[", "]", "..."}) {
        if (text.find(mark) != text.npos) findings.Add(where, "the Japanese has a half-width \"{}\"", mark);
    }
}

/// The digits of "{0}", "{1:N0}" and their kin.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    // Writing the bound as `at + 1` keeps the look at the next character inside the text and
    // avoids the unsigned wrap that `size() - 1` would have on an empty one.
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        // A set ignores order and repeats, so "{0} of {1}" matches "{1:N0}: {0}, {0}", as
        // translations may reorder their arguments.
        if (text[at] == '{' && IsDigit(text[at + 1])) digits.insert(text[at + 1]);
    }
    return digits;
}

// A language that the entry lacks gives an empty text, which AuditWording then reports as missing.
std::string_view WordingOf(const StringTables::Entry& entry, std::string_view language) {
    const auto found = entry.find(language);
    return found == entry.end() ? std::string_view() : found->second;
}

}  // namespace

void AuditWording(Findings& findings, std::string_view where, std::string_view japanese, std::string_view english) {
    if (japanese.empty()) return findings.Add(where, "no Japanese text");
    // English that contains kana or kanji counts as untranslated. Either early return spares the
    // reader follow-on findings about a text that is not there.
    if (english.empty() || HasKanaOrKanji(english)) return findings.Add(where, "no English text");
    if (PlaceholdersOf(japanese) != PlaceholdersOf(english)) findings.Add(where, "the languages differ in arguments");
    CheckGlyphs(findings, where, japanese);
    CheckGlyphs(findings, where, english);
    CheckJapanesePunctuation(findings, where, japanese);
}

void AuditTexts(Findings& findings) {
    StringTables& tables = StringTables::Get();
    for (const std::string& table : tables.TableNames()) {
        for (const auto& [key, entry] : tables.EntriesOf(table)) {
            AuditWording(findings, fmt::format("text {}/{}", table, key), WordingOf(entry, "ja"),
                         WordingOf(entry, "en"));
        }
    }
}

}  // namespace vask
