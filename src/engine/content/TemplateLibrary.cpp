/*
 * Caches each template in two forms: as written, for the expansion to work from, and expanded with
 * default arguments, for building. Build expands a path at its first use, which comes back here
 * through Source, and makes new objects at each call.
 */
#include "engine/content/TemplateLibrary.h"

#include "engine/content/Assets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"

namespace vask {

bool TemplateLibrary::Has(std::string_view path) const {
    return sources_.contains(path) || Assets::Get().Has(fmt::format("{}.json", path));
}

Result<const Json*> TemplateLibrary::Source(std::string_view path) {
    if (const auto known = sources_.find(path); known != sources_.end()) return &known->second;
    Result<Json> source = Assets::Get().ReadJson(fmt::format("{}.json", path));
    if (!source) return source.error();
    // Map entries don't move, so this pointer stays valid while a nested template adds more. A
    // failed read isn't stored and is tried again next time.
    return &sources_.emplace(path, std::move(*source)).first->second;
}

Result<std::unique_ptr<SceneObject>> TemplateLibrary::Build(std::string_view path) {
    auto known = expanded_.find(path);
    if (known == expanded_.end()) {
        Result<Json> tree = ExpandTemplate(path);
        if (!tree) return tree.error();
        known = expanded_.emplace(path, std::move(*tree)).first;
    }
    return BuildObjects(known->second);
}

}  // namespace vask
