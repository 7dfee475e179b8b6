#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

/// Where an object stands once all its parents are taken into account.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Vec2 ToWorld(Vec2 local) const {
        return position + (rotation == 0 ? local * scale : (local * scale).Rotated(rotation));
    }
    Vec2 ToLocal(Vec2 world) const;
};

/// A node of the scene tree: a place, a name and the components that make it something. It owns its components and
/// its children; everyone else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<SceneObject>>;
    using Components = std::vector<std::unique_ptr<Component>>;

    /// An object made this way lies dormant, and calls no hooks, until a parent on the stage adopts it.
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string tag;
    Vec2 localPosition;
    float rotation = 0;  ///< Degrees, anticlockwise, relative to the parent.
    Vec2 scale{1, 1};

    Pose WorldPose() const;
    Vec2 position() const { return parent_ ? parent_->WorldPose().ToWorld(localPosition) : localPosition; }
    void SetPosition(Vec2 world) { localPosition = parent_ ? parent_->WorldPose().ToLocal(world) : world; }

    /// The object's own switch. It is shown when its own and all its parents' are on.
    bool isActive() const { return isActive_; }
    bool isShown() const { return isShown_; }
    void SetActive(bool isActive);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Whether it, or an object above it, goes at the end of this frame.
    bool IsBeingDestroyed() const;

    SceneObject* parent() const { return parent_; }
    const Children& children() const { return children_; }
    SceneObject& AddChild(std::string childName);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// Becomes the last child of another object, keeping its local position.
    void SetParent(SceneObject& newParent);
    void SetSiblingIndex(size_t index);
    void BringToFront() { SetSiblingIndex(parent_->children_.size() - 1); }

    /// The first object below this one with that name; "a/b" is a "b" somewhere below an "a".
    SceneObject* Find(std::string_view path) const;

    /// The names from the top of its tree down to it, for messages.
    std::string Path() const;

    const Components& components() const { return components_; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Its first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// On this object and all below it, hidden ones included, parents first.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<Component*> all;
        CollectComponents(all);
        std::vector<T*> found;
        for (Component* component : all) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

private:
    friend class Stage;

    void CollectComponents(std::vector<Component*>& all) const;
    void Wake();
    void MarkAwake();
    void RefreshShown();
    void MarkShown(std::vector<Component*>& affected);
    void AnnounceChildrenChanged();
    std::unique_ptr<SceneObject> Detach();

    SceneObject* parent_ = nullptr;
    bool isActive_ = true;
    bool isShown_ = false;
    bool isAwake_ = false;
    bool isDoomed_ = false;
    Components components_;
    Children children_;
};

/// Destroys the object and all below it at the end of the frame. Until then it stays as it is.
void Destroy(SceneObject& object);

/// Hides the children now, so that new ones can take their place, and destroys them at the end of the frame.
void DestroyChildren(SceneObject& object);

}  // namespace vask
