/*
 * Keeps the ledger as a text file inside the assets folder, with a fingerprint, a space and an
 * output path on each line.
 */
#include "cook/jobs/Ledger.h"

#include "base/store/Files.h"
#include "base/text/Strings.h"

namespace vask {

constexpr const char* kLedgerFile = ".cooked";

Ledger ReadLedger(const std::filesystem::path& assets) {
    Ledger ledger;
    const std::string text = ReadFile(assets / kLedgerFile).ValueOr("");
    for (const std::string_view line : Split(text, '\n')) {
        // Splitting at the first space lets a path contain spaces, but not a fingerprint. Lines
        // without one are skipped.
        const size_t space = line.find(' ');
        if (space != line.npos) ledger.emplace(line.substr(space + 1), line.substr(0, space));
    }
    return ledger;
}

Status WriteLedger(const std::filesystem::path& assets, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, fingerprint] : ledger) text += fmt::format("{} {}\n", fingerprint, output);
    return WriteFile(assets / kLedgerFile, text);
}

}  // namespace vask
