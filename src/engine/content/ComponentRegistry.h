/*
 * Lets content create components, fill their fields and call their operations by name. Add<T>
 * instantiates four templates for a class and stores them as plain function pointers, so the
 * callers need not know T. Each of them casts the component back to T unchecked, so a
 * ComponentType may only be used on components of its own class, as Find by component yields it.
 */
#pragma once

#include <map>
#include <typeindex>

#include "base/Service.h"
#include "engine/content/ObjectReader.h"
#include "engine/content/Template.h"

namespace vask {

/// An operation as content asks for it.
struct OperationCall {
    // Only a view: the text it points at must outlive the call.
    std::string_view name;
    Json argument;  ///< Null, a whole number or a text.
};

/// What content can do with one class of component.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*readFields)(JsonReader& reader, const Json& json, Component& component);
    bool (*hasField)(const Component& component, std::string_view name);
    // Gives an empty callback when no operation has that name and takes that kind of argument.
    Callback<> (*findOperation)(Component& component, const OperationCall& call);
    // Holds a single name, so a second Needs replaces the first.
    std::string companion;

    /// Gives every object with this component one of that type too, ahead of it, unless content already does.
    void Needs(std::string typeName) { companion = std::move(typeName); }
};

/// The component classes that maps, templates and layouts may name.
class ComponentRegistry : public Service<ComponentRegistry> {
public:
    template <class T>
    ComponentType& Add(std::string name) {
        return Add(std::move(name), typeid(T), {Create<T>, ReadFields<T>, HasField<T>, FindOperation<T>});
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const Component& component) const;

private:
    ComponentType& Add(std::string name, std::type_index index, ComponentType type);

    template <class T>
    static std::unique_ptr<Component> Create() {
        return std::unique_ptr<Component>(new T);
    }

    template <class T>
    static void ReadFields(JsonReader& reader, const Json& json, Component& component) {
        if constexpr (HasFields<T>) {
            ReadJson<T>(reader, json, static_cast<T&>(component));
        } else if (!json.members().empty()) {
            reader.Fail(fmt::format("unknown field \"{}\"", json.members().front().key));
        }
    }

    template <class T>
    static bool HasField(const Component& component, std::string_view name) {
        if constexpr (HasFields<T>) return HasFieldNamed(static_cast<const T&>(component), name);
        return false;
    }

    template <class T>
    static Callback<> FindOperation(Component& component, const OperationCall& call) {
        Callback<> found;
        // Lets classes that declare no operations compile; they yield an empty callback.
        if constexpr (requires { T::ForEachOperation(IgnoreField{}); }) {
            T::ForEachOperation([&](std::string_view name, auto operation) {
                // The first fit wins. A name match whose argument does not fit leaves `found`
                // empty, so a later operation of the same name can still match, say one taking a
                // text after one taking a number.
                if (!found && name == call.name) found = Bind(static_cast<T&>(component), operation, call.argument);
            });
        }
        return found;
    }

    template <class T, class Function>
    static Callback<> Bind(T& self, Function operation, const Json& argument) {
        // The outer test is made at compile time, since `operation(self)` would not compile for a
        // function that needs an argument; the inner one looks at what content actually passed.
        if constexpr (std::is_invocable_v<Function, T&>) {
            if (argument.IsNull()) return {&self, [&self, operation] { operation(self); }};
        }
        if constexpr (std::is_invocable_v<Function, T&, int>) {
            const auto number = static_cast<int>(argument.integer());
            if (argument.IsInteger()) return {&self, [&self, operation, number] { operation(self, number); }};
        }
        if constexpr (std::is_invocable_v<Function, T&, std::string>) {
            const std::string& text = argument.string();
            // The lambda copies the text, so the callback does not depend on the Json it came
            // from.
            if (argument.IsString()) return {&self, [&self, operation, text] { operation(self, text); }};
        }
        return {};
    }

    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, ComponentType, std::less<>> byName_;
    // Points into `byName_`, so entries there must not be erased while this refers to them.
    std::map<std::type_index, const ComponentType*> byClass_;
};

}  // namespace vask
