#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/text/FormatText.h"

namespace vask {

/// Every text of the game by table, key and language. All files `texts/<table>/*.json` make up one table, so that
/// each feature can keep its own. A file is `{"key": {"ja": "...", "en": "..."}}`. A table is read on first use.
class StringTables : public Service<StringTables> {
public:
    /// From language code to text.
    using Entry = std::map<std::string, std::string, std::less<>>;
    using Table = std::map<std::string, Entry, std::less<>>;

    Signal<> languageChanged;

    explicit StringTables(std::string language) : language_(std::move(language)) {}

    /// The code of the selected language, such as "ja" or "en".
    const std::string& language() const { return language_; }
    void SetLanguage(std::string code);

    /// The text in the selected language, with the arguments in its placeholders (see `FormatText`). A missing one
    /// logs an error and gives the text of another language, or else the key.
    template <class... Args>
    std::string Text(std::string_view table, std::string_view key, const Args&... args) {
        return TextWith(table, key, std::array<TextArg, sizeof...(Args)>{TextArg(args)...});
    }
    std::string TextWith(std::string_view table, std::string_view key, std::span<const TextArg> args);

    /// Whether the table has the key in any language.
    bool Has(std::string_view table, std::string_view key) { return EntriesOf(table).contains(key); }

    std::vector<std::string> TableNames() const;
    const Table& EntriesOf(std::string_view table);

private:
    std::string_view PatternOf(std::string_view table, std::string_view key);

    std::string language_;
    std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace vask
