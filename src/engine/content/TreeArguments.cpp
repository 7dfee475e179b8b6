/*
 * Copies a JSON tree while replacing "$" words in its texts. FillArguments walks lists and objects
 * and hands each text to FillText; the keys of objects aren't filled.
 */
#include "engine/content/TreeArguments.h"

#include <cctype>

namespace vask {
namespace {

Json FillText(std::string_view text, const Json& arguments) {
    if (const Json* whole = text.starts_with('$') ? arguments.Find(text.substr(1)) : nullptr) return *whole;

    std::string filled;
    // With "kind" as "coin", "big $kind!" adds "big " and "coin", then goes on with "!". An
    // unknown word is copied with its "$". Text that was put in isn't searched again, so a "$"
    // inside an argument stays.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        size_t end = dollar + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;

        const Json* value = arguments.Find(text.substr(dollar + 1, end - dollar - 1));
        filled += text.substr(0, value ? dollar : end);
        if (value) filled += value->IsNumber() ? fmt::format("{}", value->number()) : value->string();
        text.remove_prefix(end);
    }
    return filled.append(text);
}

}  // namespace

Json FillArguments(const Json& tree, const Json& arguments) {
    if (arguments.members().empty()) return tree;
    if (tree.IsString()) return FillText(tree.string(), arguments);
    if (tree.IsArray()) {
        Json::Array items;
        for (const Json& item : tree.items()) items.push_back(FillArguments(item, arguments));
        return items;
    }
    if (!tree.IsObject()) return tree;

    Json::Object members;
    for (const auto& [key, value] : tree.members()) {
        Json filled = FillArguments(value, arguments);
        // Only a null that came from an argument drops the member. A written null is kept, since
        // it can replace a value when trees are merged.
        if (!filled.IsNull() || value.IsNull()) members.push_back({key, std::move(filled)});
    }
    return members;
}

}  // namespace vask
