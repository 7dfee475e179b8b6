#include "cook/Cook.h"

#include "cook/CsvEncryptor.h"
#include "cook/Fonts.h"
#include "cook/Sources.h"
#include "cook/sound/Effects.h"
#include "cook/sound/Tunes.h"
#include "cook/sprite/Sprites.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

// The content that the game reads as it is written.
constexpr const char* kCopiedFolders[] = {"animations", "layouts", "maps", "pages", "scenes", "templates", "texts"};
constexpr const char* kCopiedFiles[] = {"clips.json", "house-teams.json", "settings.json", "theme.json"};

void PlanCopies(Plan& plan, const fs::path& content) {
    for (const char* folder : kCopiedFolders) {
        for (const fs::path& file : SourcesBelow(content / folder))
            plan.AddCopy(file.lexically_relative(content), file);
    }
    std::error_code ignored;
    for (const char* file : kCopiedFiles) {
        if (fs::exists(content / file, ignored)) plan.AddCopy(file, content / file);
    }
}

/// Each kind of asset has one line here.
Plan PlanAssets(const fs::path& content) {
    Plan plan;
    PlanSprites(plan, content / "art");
    PlanEffects(plan, content / "sound");
    PlanTunes(plan, content / "sound");
    CsvEncryptor::EncryptCsvFiles(plan, content);
    PlanCopies(plan, content);
    plan.AddCopy("fonts/main.otf", kMainFontFile);
    plan.AddCopy("fonts/fallback.ttf", kFallbackFontFile);
    return plan;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    std::error_code ignored;
    const fs::path relative = fs::relative(fs::absolute(path, ignored), folder, ignored);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

CookReport Cook(const fs::path& content, const fs::path& assets) {
    std::error_code ignored;
    if (!fs::is_directory(content, ignored)) return {.errors = {Fail("{}: no such folder", content.string())}};
    if (IsWithin(assets, content)) return {.errors = {Fail("{}: lies within the content folder", assets.string())}};
    return RunPlan(PlanAssets(content), assets);
}

}  // namespace vask
