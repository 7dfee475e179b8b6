#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace vask {

class Json;
class JsonReader;

/// The asset path of an object tree, without ".json", such as "templates/field/Coin".
struct TemplatePath {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const TemplatePath&) const = default;
};

/// An object tree to make copies of. Its top object has a `T`.
template <class T = SceneObject>
struct Template : TemplatePath {};

/// Fails when there is no such file.
void ReadJson(JsonReader& reader, const Json& json, TemplatePath& value);

/// Makes a copy under `parent`, at the world position if one is given, and wakes it. A broken template is logged and
/// gives null.
SceneObject* InstantiateObject(const TemplatePath& original, SceneObject& parent, std::optional<Vec2> position = {});

template <class T>
Ref<T> Instantiate(const Template<T>& original, SceneObject& parent, std::optional<Vec2> position = {}) {
    SceneObject* object = InstantiateObject(original, parent, position);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        T* component = object ? object->Get<T>() : nullptr;
        if (object && !component) LogError("{}.json: the top object lacks the component asked for", original.path);
        return component;
    }
}

}  // namespace vask
