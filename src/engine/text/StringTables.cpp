/*
 * Reads tables of texts from JSON on demand and keeps them, so that a lookup goes from table to
 * key to language and ends with the arguments put in. Faults in the files or in a lookup are
 * logged, and the lookup still returns something to show.
 */
#include "engine/text/StringTables.h"

#include "engine/content/Assets.h"
#include "engine/system/SystemLanguage.h"

namespace vask {
namespace {

constexpr std::string_view kFolder = "texts/";
constexpr std::string_view kFallbackLanguage = "en";

Result<StringTables::Entry> ReadEntry(const Json& json) {
    StringTables::Entry entry;
    for (const auto& [language, text] : json.members()) {
        if (!text.IsString()) return Fail("\"{}\" is not a text", language);
        entry[language] = text.string();
    }
    if (entry.empty()) return Fail("expected a text for each language");
    return entry;
}

/// A faulty entry is logged and left out; the others are kept.
void MergeFile(const std::string& path, StringTables::Table& table) {
    const Result<Json> file = Assets::Get().ReadJson(path);
    if (!file) return LogError("{}", file.error().message);
    if (!file->IsObject()) return LogError("{}: expected an object", path);
    for (const auto& [key, json] : file->members()) {
        // `try_emplace` leaves an existing entry alone, so when two files share a key, the one
        // read first wins.
        Result<StringTables::Entry> entry = ReadEntry(json);
        if (!entry) {
            LogError("{}: \"{}\": {}", path, key, entry.error().message);
        } else if (!table.try_emplace(key, std::move(*entry)).second) {
            LogError("{}: \"{}\" is already in the table", path, key);
        }
    }
}

}  // namespace

void StringTables::SetLanguage(std::string code) {
    if (code == language_) return;
    // Set before the signal goes out, so that a listener that fetches its text again gets the new
    // language.
    language_ = std::move(code);
    languageChanged.Emit();
}

std::string StringTables::TextWith(std::string_view table, std::string_view key, std::span<const TextArg> args) {
    return FormatTextWith(PatternOf(table, key), args);
}

std::vector<std::string> StringTables::TableNames() const {
    std::vector<std::string> names;
    for (const std::string& path : Assets::Get().List("texts")) {
        // In "texts/menu/main.json" the search starts at 6 and finds the slash at 10, which gives
        // "menu". A file directly in the folder has no second slash and is skipped.
        const size_t end = path.find('/', kFolder.size());
        if (end == path.npos) continue;
        std::string name = path.substr(kFolder.size(), end - kFolder.size());
        // Compares with the last name only, so it relies on the list keeping the files of one
        // table together.
        if (names.empty() || names.back() != name) names.push_back(std::move(name));
    }
    return names;
}

const StringTables::Table& StringTables::EntriesOf(std::string_view table) {
    if (const auto known = tables_.find(table); known != tables_.end()) return known->second;
    // Stored before any file is read, so a table without files stays as an empty one and is not
    // searched for again. References to it remain valid as other tables are added, since a
    // `std::map` does not move its elements.
    Table& entries = tables_[std::string(table)];
    for (const std::string& path : Assets::Get().List(fmt::format("{}{}", kFolder, table))) {
        if (path.ends_with(".json")) MergeFile(path, entries);
    }
    return entries;
}

// The view points into the stored entry or, if there is none, at the characters of `key`, so it
// must not outlive them.
std::string_view StringTables::PatternOf(std::string_view table, std::string_view key) {
    const Table& entries = EntriesOf(table);
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        LogError("{}{}: no text \"{}\"", kFolder, table, key);
        return key;
    }
    const Entry& texts = entry->second;
    // Whoever speaks a language that we have no texts in reads English.
    const std::string_view code = LanguageOfCode(language_) == SystemLanguage::Unknown ? kFallbackLanguage : language_;
    if (const auto text = texts.find(code); text != texts.end()) return text->second;
    LogError("{}{}: \"{}\" has no \"{}\" text", kFolder, table, key, code);
    // `ReadEntry` refuses an entry without texts, so there is a first one. The map sorts by code:
    // if "ja" is wanted and only "fr" and "en" exist, this gives "en".
    return texts.begin()->second;
}

}  // namespace vask
