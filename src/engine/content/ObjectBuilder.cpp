/*
 * Turns an expanded JSON tree into scene objects. Create walks the tree from the top down, names
 * each object, attaches its components and queues them in pending_ with pointers to their JSON.
 * Once the whole tree stands, Build goes through that queue and ReadFields fills the components.
 * Two numberings tie the passes together: an object's place in built_ is its reference number, and
 * openPending_ holds the places in pending_ of the components that a "bind" can still reach.
 */
#include "engine/content/ObjectBuilder.h"

#include <cctype>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/TreeExpansion.h"

namespace vask {
namespace {

/// Builds in two passes, since a field may name an object that stands later in the tree.
class ObjectBuilder {
public:
    Result<std::unique_ptr<SceneObject>> Build(const Json& tree) {
        auto top = std::make_unique<SceneObject>("");
        if (const Status created = Create(tree, *top); !created) return created.error();
        for (const Pending& entry : pending_) {
            if (const Status read = ReadFields(entry); !read) return read.error();
        }
        return top;
    }

private:
    /// A component that waits for its fields.
    struct Pending {
        Component* component;
        const ComponentType* type;
        // Both JSON pointers lead into the tree given to Build, which must stay alive and
        // unchanged until the second pass ends.
        const Json* node;
        const Json* fields;
        Json bound;  ///< Field name to the numbers of the objects that bind themselves to it.
    };

    Status Create(const Json& node, SceneObject& object) {
        const size_t openAbove = openPending_.size();
        object.name = NameOfNode(node);
        // Has to come before BindUpwards, which takes the last place in built_ as this object's
        // number.
        built_.push_back(&object);

        JsonReader reader(UnknownFields::Reject);
        // Runs before this object's own components are queued, so the search meets only those of
        // the objects above.
        if (const Json* field = node.Find("bind")) BindUpwards(reader, field->string());
        for (const auto& [key, value] : node.members()) {
            // A capital first letter marks a component; other keys are properties of the object
            // itself.
            if (std::isupper(static_cast<unsigned char>(key[0]))) {
                AddComponents(reader, node, key, object);
            } else {
                ReadProperty(reader, key, value, object);
            }
        }
        if (reader.failed()) return Fault(node, object, reader.status().error().message);

        for (const Json& child : node["children"].items()) {
            if (Status created = Create(child, object.AddChild("")); !created) return created;
        }
        // Forgets this object's components, so that a sibling created next can't bind to them.
        openPending_.resize(openAbove);
        return {};
    }

    static void ReadProperty(JsonReader& reader, std::string_view key, const Json& value, SceneObject& object) {
        if (key == "tag") return reader.Read(key, value, object.tag);
        if (key == "position") return reader.Read(key, value, object.localPosition);
        if (key == "rotation") return reader.Read(key, value, object.rotation);
        if (key == "scale") return reader.Read(key, value, object.scale);
        if (key == "active") {
            bool isActive = true;
            reader.Read(key, value, isActive);
            return object.SetActive(isActive);
        }
        // These keys are used elsewhere or left over from the expansion, so they pass without
        // effect here. Any other key is a fault.
        if (key != "name" && key != "bind" && key != "children" && key != "slot" && key != "file" &&
            key != "templateName") {
            reader.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }

    void AddComponents(JsonReader& reader, const Json& node, std::string_view typeName, SceneObject& object) {
        const ComponentType* type = ComponentRegistry::Get().Find(typeName);
        if (!type) return reader.Fail(fmt::format("unknown component \"{}\"", typeName));
        const Json& fields = node[typeName];
        // Null adds nothing. A component that is already there came in as the companion of an
        // earlier key, and its fields were queued at that time.
        if (fields.IsNull() || HasComponent(object, *type)) return;
        if (!fields.IsArray()) return AddComponent(*type, node, fields, object);
        // The check for an existing component ran once, before this loop, so a list can add
        // several of one type.
        for (const Json& each : fields.items()) AddComponent(*type, node, each, object);
    }

    void AddComponent(const ComponentType& type, const Json& node, const Json& fields, SceneObject& object) {
        // The companion goes in first and so gets its fields first. If A names B as its companion,
        // a node with only A gets B without fields, then A; a node with both gets one B, whichever
        // key comes first.
        const ComponentType* companion = ComponentRegistry::Get().Find(type.companion);
        if (companion && !HasComponent(object, *companion))
            AddComponent(*companion, node, node[type.companion], object);

        // An index rather than a pointer, since pending_ may move its entries as it grows.
        openPending_.push_back(pending_.size());
        pending_.push_back({&object.Attach(type.create()), &type, &node, &fields});
    }

    bool HasComponent(const SceneObject& object, const ComponentType& type) const {
        // An object's components stand together at the end of pending_ until its first child is
        // created, so the search from the back can stop at the first entry of another object.
        for (auto entry = pending_.rbegin(); entry != pending_.rend() && &entry->component->object() == &object;
             ++entry) {
            if (entry->type == &type) return true;
        }
        return false;
    }

    /// Hands the newest object to the nearest component above it that has the field.
    void BindUpwards(JsonReader& reader, std::string_view field) {
        for (auto index = openPending_.rbegin(); index != openPending_.rend(); ++index) {
            Pending& entry = pending_[*index];
            if (!entry.type->hasField(*entry.component, field)) continue;
            // If objects 3 and 5 both bind to "items", the component ends up with {"items": [3,
            // 5]}, which the second pass turns back into objects through built_.
            return entry.bound.Edit(field).Append(static_cast<int64_t>(built_.size() - 1));
        }
        reader.Fail(fmt::format("no component above has a field \"{}\" to bind to", field));
    }

    Status ReadFields(const Pending& entry) const {
        ObjectReader reader(entry.component->object(), built_);
        // The written fields are read first and the bound ones after them, on the same component.
        // Either may be null, which skips it.
        for (const Json* fields : {entry.fields, &entry.bound}) {
            if (!fields->IsNull() && reader.Expect(fields->IsObject(), "an object")) {
                entry.type->readFields(reader, *fields, *entry.component);
            }
        }
        if (!reader.failed()) return {};
        return Fault(*entry.node, entry.component->object(),
                     fmt::format("{}: {}", entry.component->TypeName(), reader.status().error().message));
    }

    static Error Fault(const Json& node, const SceneObject& object, std::string_view why) {
        return Fail("{}: \"{}\": {}", node["file"].string(), object.Path(), why);
    }

    std::vector<SceneObject*> built_;
    std::vector<Pending> pending_;
    std::vector<size_t> openPending_;  ///< Those of the object being created and of the objects above it.
};

}  // namespace

Result<std::unique_ptr<SceneObject>> BuildObjects(const Json& tree) {
    return ObjectBuilder().Build(tree);
}

}  // namespace vask
