/*
 * Gathers sprites from the palettes and declarations below an art folder. Faults are noted in the
 * catalogue as they turn up, and reading goes on with what does not depend on them. A sprite
 * starts from a copy of its file's defaults, or of the sprite that names it under "also", and its
 * own fields go on top.
 */
#include "cook/sprite/Catalogue.h"

#include <map>

#include "base/store/Files.h"
#include "cook/Sources.h"
#include "cook/sprite/Designer.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaults = "defaults";

class CatalogueReader {
public:
    Catalogue Read(const fs::path& art) {
        // All palettes come first, since the design of a sprite draws on them.
        for (const fs::path& file : SourcesBelow(art, "palette.txt")) Note(ReadPalette(file));
        for (const fs::path& file : SourcesBelow(art, "sprites.json")) Note(ReadDeclarations(file));
        return std::move(catalogue_);
    }

private:
    Status ReadPalette(const std::string& file) {
        const Result<std::string> text = ReadFile(file);
        return text ? palette_.Add(*text, file) : text.error();
    }

    Status ReadDeclarations(const std::string& file) {
        const Result<std::string> text = ReadFile(file);
        if (!text) return text.error();
        const Result<Json> json = Json::Parse(*text);
        if (!json) return Fail("{}: {}", file, json.error().message);
        if (!json->IsObject()) return Fail("{}: expected an object", file);

        SpriteRecipe defaults;
        for (const auto& [key, entry] : json->members()) {
            if (key != kDefaults) {
                Note(Declare(file, key, entry, defaults));
                continue;
            }
            // Starts afresh, so a later entry of defaults replaces the one before; it holds for
            // the entries that follow it.
            defaults = {};
            const Status read = FromJson(entry, defaults, UnknownFields::Reject);
            // Gives up on the rest of the file, whose sprites would rest on faulty defaults.
            if (!read) return Fail("{}: {}: {}", file, key, read.error().message);
        }
        return {};
    }

    /// Adds the sprite that is `recipe` with the fields of `entry`, and those that it names under "also".
    Status Declare(const std::string& file, const std::string& path, const Json& entry, SpriteRecipe recipe) {
        const auto fault = [&](std::string_view why) { return Fail("{}: {}: {}", file, path, why); };
        // The path is taken before the entry is read, so even a faulty sprite holds it and a
        // second declaration is still reported.
        const auto [earlier, isNew] = fileByPath_.emplace(path, file);
        if (!isNew) return fault("already declared in " + earlier->second);
        if (const Status read = FromJson(entry, recipe, UnknownFields::Reject); !read)
            return fault(read.error().message);

        // Taken out before the recipe is handed on; otherwise each variant would inherit the list
        // and declare its siblings again.
        const Json also = std::exchange(recipe.also, Json());
        if (!also.IsNull() && !also.IsObject()) return fault("also: expected an object");
        Result<SpriteDesign> design = DesignSprite(path, recipe, file, palette_);
        if (!design) return fault(design.error().message);
        catalogue_.sprites.push_back(*std::move(design));

        // Variants may have variants: c under b under a gets the fields of a, then of b, then its
        // own.
        for (const auto& [otherPath, changes] : also.members()) Note(Declare(file, otherPath, changes, recipe));
        return {};
    }

    void Note(const Status& status) {
        if (!status) catalogue_.errors.push_back(status.error());
    }

    Catalogue catalogue_;
    Palette palette_;
    std::map<std::string, std::string> fileByPath_;
};

}  // namespace

Catalogue ReadCatalogue(const fs::path& art) {
    return CatalogueReader().Read(art);
}

}  // namespace vask
