#include <algorithm>
#include <filesystem>

#include "base/store/Disk.h"
#include "base/text/Strings.h"
#include "engine/text/StringTables.h"
#include "playtest/audit/Audit.h"

// The keys are read from the source, since no run of the game passes every line that asks for a text.

namespace vask {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

/// How a call that takes a key begins, and its table.
constexpr std::pair<std::string_view, std::string_view> kAskers[] = {
    {"GetTitle(", "title"},      {"GetCommon(", "common"},      {"GetAcce(", "acce"},
    {"GetKakin(", "kakin"},      {"GetKiroku(", "kiroku"},      {"GetTextString(", "textString"},
    {"Localize(", "textString"}, {"Text(\"common\",", "common"}};

/// The same for what is handed a key of the common table, and asks for it later.
constexpr std::string_view kKeyKeepers[] = {"Booster(", "PetWarp(", "DrinkPotion(", "Refuse(",
                                            "TooDearKey() const override {"};

bool IsInName(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

bool IsInComment(std::string_view code, size_t at) {
    const size_t line = code.rfind('\n', at) + 1;
    return code.substr(line, at - line).find("//") != kNowhere;
}

/// What follows each whole-word occurrence of `start`, to the closing bracket or one of `ends`.
std::vector<std::string_view> ExpressionsAfter(std::string_view code, std::string_view start,
                                               std::string_view ends = ",;") {
    std::vector<std::string_view> found;
    for (size_t at = code.find(start); at != kNowhere; at = code.find(start, at + 1)) {
        if (IsInComment(code, at) || (at > 0 && IsInName(code[at - 1]))) continue;
        const size_t first = at + start.size();
        size_t end = first;
        for (int depth = 0; end < code.size(); ++end) {
            if (code[end] == '"') end = std::min(code.find('"', end + 1), code.size() - 1);
            if (code[end] == '(' || code[end] == '{') ++depth;
            if (code[end] == ')' || code[end] == '}') --depth;
            if (depth < 0 || (depth == 0 && ends.find(code[end]) != kNowhere)) break;
        }
        found.push_back(code.substr(first, end - first));
    }
    return found;
}

/// The function whose definition, which begins at the margin, was the last to start before that place in the code.
std::string_view FunctionAround(std::string_view code, size_t place) {
    std::string_view before = code.substr(0, place);
    for (size_t line; (line = before.rfind('\n')) != kNowhere; before = before.substr(0, line)) {
        const size_t bracket = before.find('(', line);
        if (bracket == kNowhere || !IsInName(before[line + 1])) continue;
        size_t name = bracket;
        while (IsInName(before[name - 1])) --name;
        return before.substr(name, bracket + 1 - name);
    }
    return {};
}

/// The keys that one file asks of one table.
struct KeySearch {
    std::string_view code;
    std::vector<std::string_view> keys = {};

    void AddLiterals(std::string_view expression) {
        const std::vector<std::string_view> pieces = Split(expression, '"');
        for (size_t i = 1; i < pieces.size(); i += 2) {
            if (!pieces[i].empty()) keys.push_back(pieces[i]);
        }
    }

    /// An argument has its keys written out, or names a value of this file, or is the `key` that a helper passes on.
    void AddArgument(std::string_view argument) {
        if (argument.find('"') != kNowhere) return AddLiterals(argument);
        argument = Trim(argument);
        const std::string name(argument.begin(), std::ranges::find_if_not(argument, IsInName));
        if (name.empty()) return;
        for (const char* definition : {" =", "[] =", "{"}) {
            for (const std::string_view value : ExpressionsAfter(code, name + definition, ";")) AddLiterals(value);
        }
        if (const std::string_view helper = FunctionAround(code, static_cast<size_t>(argument.data() - code.data()));
            name == "key" && !helper.empty()) {
            for (const std::string_view passed : ExpressionsAfter(code, helper)) AddLiterals(passed);
        }
    }
};

}  // namespace

void AuditKeysIn(Findings& findings, std::string_view file, std::string_view code) {
    for (const auto& [call, table] : kAskers) {
        KeySearch search{code};
        for (const std::string_view argument : ExpressionsAfter(code, call)) search.AddArgument(argument);
        for (const std::string_view key : search.keys) AuditKey(findings, file, table, key);
    }
    KeySearch kept{code};
    for (const std::string_view keeper : kKeyKeepers) {
        for (const std::string_view arguments : ExpressionsAfter(code, keeper, ";")) kept.AddLiterals(arguments);
    }
    for (const std::string_view key : kept.keys) AuditKey(findings, file, "common", key);
}

void AuditKey(Findings& findings, std::string_view where, std::string_view table, std::string_view key) {
    if (!StringTables::Get().Has(table, key)) findings.Add(where, "there is no text {}/{}", table, key);
}

void AuditKeys(Findings& findings) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VASKHOLM_SOURCES, error)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const Result<std::string> code = SystemDisk().Read(entry.path().string());
        if (!code) return findings.Add("sources", "{}", code.error().message);
        AuditKeysIn(findings, entry.path().filename().string(), *code);
    }
    if (error) findings.Add("sources", "{}: {}", VASKHOLM_SOURCES, error.message());
}

}  // namespace vask
