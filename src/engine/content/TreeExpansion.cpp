/*
 * Expands a written object tree recursively into plain nodes. For each node, Expand starts from
 * its template, lays the styles over it, applies the overrides and merges the node's own keys
 * last, so that later layers win. Templates and styles both pass through FromSource, which fills
 * in their parameters and expands the outcome in turn. Faults go to Reject, which keeps the first
 * one for Run to return.
 */
#include "engine/content/TreeExpansion.h"

#include <algorithm>
#include <optional>

#include "engine/content/TemplateLibrary.h"
#include "engine/content/Theme.h"
#include "engine/content/TreeArguments.h"

namespace vask {
namespace {

/// Only a template or style that contains itself nests this deep.
constexpr int kMaxDepth = 48;

template <class Predicate>
Json* FindNode(Json& node, const Predicate& isWanted) {
    // Tests the node before its children and goes depth first, so an outer match wins over one
    // inside it.
    if (isWanted(node)) return &node;
    if (Json* children = node.Find("children")) {
        for (Json& child : children->EditItems()) {
            if (Json* found = FindNode(child, isWanted)) return found;
        }
    }
    return nullptr;
}

Json* FindSlot(Json& node) {
    return FindNode(node, [](const Json& each) { return each["slot"].boolean(); });
}

void MergeValue(Json& base, Json over) {
    // Objects merge key by key; anything else, lists and null included, replaces the base.
    // {"size": 2, "text": "a"} under {"text": "b"} becomes {"size": 2, "text": "b"}.
    if (!base.IsObject() || !over.IsObject()) {
        base = std::move(over);
        return;
    }
    for (auto& [key, value] : over.EditMembers()) MergeValue(base.Edit(key), std::move(value));
}

/// Lays one expanded object over another. Its children join those of the other's slot, which that uses up.
void MergeNode(Json& base, Json over) {
    // Taken out first, since MergeValue would replace the base's list instead of adding to it.
    Json children = over.Take("children");
    if (!children.items().empty()) {
        Json* slot = FindSlot(base);
        // Without the mark, the children of the next layer go to another slot, or to the base
        // itself if none is left.
        if (slot) slot->Take("slot");
        for (Json& child : children.EditItems()) (slot ? *slot : base).Edit("children").Append(std::move(child));
    }
    MergeValue(base, std::move(over));
}

class Expander {
public:
    Result<Json> Run(const Json& tree, std::string_view file) {
        Json expanded = Expand(tree, file, 0);
        if (error_) return *error_;
        return expanded;
    }

private:
    /// Where an object stands, and the arguments that it hands to its template and styles.
    struct Use {
        std::string_view file;
        int depth;
        Json given;
        // Starts as a copy of the given arguments and loses each name that a template or style
        // declares.
        Json unused;
    };

    Json Expand(Json node, std::string_view file, int depth) {
        if (!node.IsObject()) return Reject(file, "expected an object");
        if (depth > kMaxDepth) return Reject(file, "a template or style contains itself");

        // Take removes each of these special keys, so that none reaches the expanded node.
        const Json given = node.Take("with");
        Use use{file, depth, given, given};
        Json result = Json::Object{};
        if (const Json path = node.Take("template"); !path.IsNull()) result = FromTemplate(path.string(), use);
        ApplyStyles(result, node.Take("style").string(), use);
        // Checked only after the template and all styles, as any of them may declare the argument.
        for (const auto& [name, value] : use.unused.members())
            Reject(file, fmt::format("unknown argument \"{}\"", name));

        // Comes before the node's own children join, so an override reaches only objects from the
        // template and styles.
        ApplyOverrides(result, node.Take("override"), use);
        if (const Json children = node.Take("children"); !children.IsNull()) {
            node.Set("children", ExpandChildren(children, use));
        }
        const Json inner = result.Take("file");
        // A template used in "level.json" may give "level.json > Coin.json". The comparison avoids
        // naming the same file twice, as when ExpandTemplate wraps a template under its own file
        // name.
        const bool isFromElsewhere = inner.IsString() && inner.string() != file;
        node.Set("file", isFromElsewhere ? fmt::format("{} > {}", file, inner.string()) : std::string(file));
        MergeNode(result, std::move(node));
        return result;
    }

    Json FromTemplate(std::string_view path, Use& use) {
        const Result<const Json*> source = TemplateLibrary::Get().Source(path);
        if (!source) return Reject(use.file, source.error().message);
        Json node = FromSource(**source, fmt::format("{}.json", path), use);
        // A name set by a template further in stays. "templates/field/Coin" gives "Coin"; without
        // a slash, npos + 1 is 0 and the whole path is used.
        if (!node.Find("templateName")) node.Set("templateName", path.substr(path.rfind('/') + 1));
        return node;
    }

    void ApplyStyles(Json& node, std::string_view names, Use& use) {
        while (!names.empty()) {
            const std::string_view name = names.substr(0, names.find(' '));
            // For "big red" this removes 4 characters and leaves "red". The last name has no space
            // after it, so min keeps the cut within the text.
            names.remove_prefix(std::min(names.size(), name.size() + 1));
            const Json* style = Theme::Get().FindStyle(name);
            MergeNode(node, style ? FromSource(*style, use.file, use)
                                  : Reject(use.file, fmt::format("unknown style \"{}\"", name)));
        }
    }

    Json FromSource(Json source, std::string_view file, Use& use) {
        Json arguments = source.Take("params");
        for (auto& [name, value] : arguments.EditMembers()) {
            // With the defaults {"count": 1, "tag": null} and {"count": 3} given, "$count" becomes
            // 3 and a member that is just "$tag" is dropped.
            if (const Json* given = use.given.Find(name)) value = *given;
            use.unused.Take(name);
        }
        // After a fault no further source is expanded. Otherwise a template that contains itself
        // twice would follow every branch down to the depth limit.
        return error_ ? Json() : Expand(FillArguments(source, arguments), file, use.depth + 1);
    }

    void ApplyOverrides(Json& node, const Json& overrides, const Use& use) {
        for (const Json::Member& change : overrides.members()) {
            Json* inner = FindNode(node, [&](const Json& each) { return NameOfNode(each) == change.key; });
            if (inner) {
                MergeNode(*inner, Expand(change.value, use.file, use.depth + 1));
            } else {
                Reject(use.file, fmt::format("there is no \"{}\" to override", change.key));
            }
        }
    }

    Json ExpandChildren(const Json& children, const Use& use) {
        if (!children.IsArray()) return Reject(use.file, "\"children\" must be a list");
        Json::Array expanded;
        for (Json child : children.items()) {
            const Json repeat = child.Take("repeat");
            if (repeat.IsNull()) {
                expanded.push_back(Expand(std::move(child), use.file, use.depth + 1));
                continue;
            }
            if (!repeat.IsInteger()) return Reject(use.file, "\"repeat\" must be a whole number");
            // A repeat of 3 gives "$index" 0, 1, 2 and "$number" 1, 2, 3; 0 gives no child. The
            // counters fill the whole child, so repeated children inside it see the outer
            // counters.
            for (int i = 0; i < repeat.integer(); ++i) {
                const Json counters = Json::Object{{"index", i}, {"number", i + 1}};
                expanded.push_back(Expand(FillArguments(child, counters), use.file, use.depth + 1));
            }
        }
        return expanded;
    }

    Json Reject(std::string_view file, std::string_view why) {
        if (!error_) error_ = Fail("{}: {}", file, why);
        // An empty object lets the callers carry on without a special case; Run discards the tree
        // once a fault is kept.
        return Json::Object{};
    }

    std::optional<Error> error_;
};

}  // namespace

Result<Json> ExpandTree(const Json& tree, std::string_view file) {
    return Expander().Run(tree, file);
}

std::string_view NameOfNode(const Json& node) {
    for (const char* key : {"name", "bind", "templateName"}) {
        if (const Json* name = node.Find(key)) return name->string();
    }
    return {};
}

Result<Json> ExpandTemplate(std::string_view path) {
    // Looked up beforehand so that a missing template returns its own error, without the file
    // prefix that Reject adds.
    if (const Result<const Json*> source = TemplateLibrary::Get().Source(path); !source) return source.error();
    return ExpandTree(Json::Object{{"template", path}}, fmt::format("{}.json", path));
}

}  // namespace vask
