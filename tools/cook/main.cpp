/*
 * Turns the command line into options and runs up to two tasks with them: bringing an assets
 * folder up to date, and drawing contact sheets from the same content folder. An empty folder name
 * means that the task was not asked for, and the parser insists on at least one of the two. Errors
 * from both end up in the log, and the exit code tells whether there were any.
 */
#include <CLI/CLI.hpp>

#include "cook/Cook.h"
#include "cook/sprite/ContactSheets.h"

namespace vask {
namespace {

struct Options {
    std::string content = "content";
    std::string out;
    std::string sheets;
    std::string only;
};

/// Logs the errors and tells whether there were none.
bool IsClean(const std::vector<Error>& errors) {
    for (const Error& error : errors) LogError("{}", error.message);
    return errors.empty();
}

bool CookAssets(const Options& options) {
    const CookReport report = Cook(options.content, options.out);
    // A run that found everything up to date logs no summary.
    if (report.made > 0 || report.removed > 0) {
        LogInfo("Cooked {} files, kept {}, removed {}", report.made, report.kept, report.removed);
    }
    return IsClean(report.errors);
}

bool DrawSheets(const Options& options) {
    return IsClean(WriteContactSheets(std::filesystem::path(options.content) / "art", options.only, options.sheets));
}

}  // namespace
}  // namespace vask

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser catches its own; what else escapes is out of memory.
int main(int argc, char** argv) {
    vask::Options options;
    CLI::App app("Cooks Vaskholm's content into the assets that the game loads.");
    app.add_option("--content", options.content, "The content folder")->capture_default_str();
    CLI::App* tasks = app.add_option_group("Tasks")->require_option();
    tasks->add_option("--out", options.out, "Brings this assets folder up to date");
    CLI::Option* sheets = tasks->add_option("--sheets", options.sheets, "Writes contact sheets into this folder");
    app.add_option("--only", options.only, "Shows only the sprites whose path or folder starts so")->needs(sheets);
    CLI11_PARSE(app, argc, argv);

    // Each result is taken before the two are combined, so a failed cook does not keep the sheets
    // from being drawn.
    const bool isCooked = options.out.empty() || vask::CookAssets(options);
    const bool isDrawn = options.sheets.empty() || vask::DrawSheets(options);
    return isCooked && isDrawn ? EXIT_SUCCESS : EXIT_FAILURE;
}
