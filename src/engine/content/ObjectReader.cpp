/*
 * Resolves the texts in component fields that stand for objects or operations. An operation is
 * split into target, name and argument, its target is looked up with ObjectReader::Resolve, and
 * the components found there are asked for a matching callback. Both lookups go outwards from the
 * object being read, so the nearest match wins.
 */
#include "engine/content/ObjectReader.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {
namespace {

/// "target.Name(argument)", taken apart.
struct OperationText {
    std::string_view target;
    OperationCall call;
};

OperationText ParseOperation(std::string_view text) {
    OperationText parsed;
    // Cut off first, so that a dot inside the argument isn't taken for the one before the name.
    // "door.Open(3)" gives the target "door", the name "Open" and the integer 3; "Show(1.5)"
    // passes the text "1.5", as only whole numbers are converted.
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        const Json number = Json::Parse(argument).ValueOr({});
        if (!argument.empty()) parsed.call.argument = number.IsInteger() ? number : Json(argument);
        text = text.substr(0, open);
    }
    const size_t dot = text.rfind('.');
    parsed.target = dot == text.npos ? "" : text.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name.
    parsed.call.name = text.substr(dot + 1);
    return parsed;
}

Callback<> FindOperation(const SceneObject& object, const OperationCall& call) {
    for (const auto& component : object.components()) {
        const ComponentType* type = ComponentRegistry::Get().Find(*component);
        if (Callback<> found = type ? type->findOperation(*component, call) : Callback<>()) return found;
    }
    return {};
}

void Connect(ObjectReader& reader, const Json& json, Operation& operation) {
    if (!reader.Expect(json.IsString(), "the name of an operation")) return;
    const auto [target, call] = ParseOperation(json.string());

    const SceneObject* object = target.empty() ? &reader.self() : reader.Resolve(target);
    // Without a target the search climbs from the object itself through its parents; a named
    // target is the only object tried.
    for (; object; object = target.empty() ? object->parent() : nullptr) {
        if (Callback<> found = FindOperation(*object, call)) return operation.Connect(std::move(found));
    }
    reader.Fail(fmt::format("unknown operation \"{}\"", json.string()));
}

}  // namespace

ObjectReader* ObjectReader::From(JsonReader& reader) {
    auto* objects = dynamic_cast<ObjectReader*>(&reader);
    if (!objects) reader.Fail("only a component can refer to objects");
    return objects;
}

SceneObject* ObjectReader::Resolve(const Json& name) {
    // Bound objects arrive as a list even when there is just one, so [3] counts as 3, while two
    // objects bound to a single reference are a fault.
    if (name.IsArray()) return Expect(name.items().size() == 1, "one object") ? Resolve(name.items()[0]) : nullptr;
    // The cast turns a negative number into a huge one, so this one comparison rejects both ends.
    if (name.IsInteger() && static_cast<size_t>(name.integer()) < built_.size()) return built_[name.integer()];
    if (!Expect(!name.string().empty(), "the name of an object")) return nullptr;
    if (name.string() == ".") return &self_;

    for (SceneObject* scope = &self_; scope; scope = scope->parent()) {
        if (SceneObject* found = scope->Find(name.string())) return found;
        if (scope->name == name.string()) return scope;
    }
    Fail(fmt::format("no object is named \"{}\"", name.string()));
    return nullptr;
}

void ReadJson(JsonReader& reader, const Json& json, Operation& operation) {
    ObjectReader* objects = ObjectReader::From(reader);
    // The reader is checked before null, so even a null fails outside a component.
    if (!objects || json.IsNull()) return;
    if (!json.IsArray()) return Connect(*objects, json, operation);
    for (const Json& each : json.items()) Connect(*objects, each, operation);
}

}  // namespace vask
