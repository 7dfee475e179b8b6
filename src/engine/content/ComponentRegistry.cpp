/*
 * Stores each component type once by name and indexes it by class as well.
 */
#include "engine/content/ComponentRegistry.h"

namespace vask {

ComponentType& ComponentRegistry::Add(std::string name, std::type_index index, ComponentType type) {
    const auto [entry, isNew] = byName_.emplace(std::move(name), std::move(type));
    if (!isNew) Panic(fmt::format("the component type {} is registered twice", entry->first));
    // Map entries do not move when others are added, so this pointer stays good.
    byClass_[index] = &entry->second;
    return entry->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = byName_.find(name);
    return entry == byName_.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentRegistry::Find(const Component& component) const {
    // On a reference to a polymorphic object, typeid gives the actual class.
    const auto entry = byClass_.find(typeid(component));
    return entry == byClass_.end() ? nullptr : entry->second;
}

}  // namespace vask
