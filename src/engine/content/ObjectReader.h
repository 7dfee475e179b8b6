#pragma once

#include "engine/content/ReadValues.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// Reads the fields of a component of a freshly built tree, where a text may name another object of that tree.
class ObjectReader final : public JsonReader {
public:
    /// `built` lists the tree's objects; a number refers to one of them.
    ObjectReader(SceneObject& self, const std::vector<SceneObject*>& built)
        : JsonReader(UnknownFields::Reject), self_(self), built_(built) {}

    /// The same reader as an `ObjectReader`; fails it and gives null when it is reading something else.
    static ObjectReader* From(JsonReader& reader);

    /// The object whose component is being read.
    SceneObject& self() const { return self_; }

    /// The nearest object of that name: below `self`, else below its parent, and so on outwards. "." is `self`.
    /// Fails and gives null when there is none.
    SceneObject* Resolve(const Json& name);

private:
    SceneObject& self_;
    const std::vector<SceneObject*>& built_;
};

/// The name of an object that is a `T` or has one; null leaves the handle empty.
template <class T>
void ReadJson(JsonReader& reader, const Json& json, Ref<T>& handle) {
    handle = nullptr;
    ObjectReader* objects = json.IsNull() ? nullptr : ObjectReader::From(reader);
    SceneObject* target = objects ? objects->Resolve(json) : nullptr;
    if (!target) return;

    if constexpr (std::is_same_v<T, SceneObject>) {
        handle = target;
    } else {
        handle = target->Get<T>();
        if (!handle) reader.Fail(fmt::format("\"{}\" lacks the component that this field needs", target->name));
    }
}

void ReadJson(JsonReader& reader, const Json& json, Operation& operation);

}  // namespace vask
