#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UpdateList.h"

namespace vask {

/// Every live object: those of the current scene and those kept across scenes. It gives their components the
/// per-frame calls and destroys what is due.
class Stage : public Service<Stage> {
public:
    Stage();
    ~Stage();

    /// The top of the current scene, named after it.
    SceneObject& scene() const { return *scene_; }

    /// The top of what is kept across scenes.
    SceneObject& kept() const { return *kept_; }

    /// Raised with the scene's name once its objects are gone, before the next scene's are created.
    Signal<const std::string&> sceneUnloaded;

    /// Every shown component that is a `T`, kept ones first. It walks the whole stage: not for every frame.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Component* component : ShownComponents()) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    // The steps of a frame, in the order in which the engine takes them.
    void FixedUpdate() { updateLists_[Component::kFixedUpdate].CallAll(); }
    void StartNewcomers();
    void Update() { updateLists_[Component::kUpdate].CallAll(); }
    void LateUpdate() { updateLists_[Component::kLateUpdate].CallAll(); }
    void DestroyDoomed();
    void SwapScene(std::unique_ptr<SceneObject> next);

    /// Destroys everything, kept or not.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(SceneObject& object);

    std::vector<Component*> ShownComponents() const;
    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(SceneObject& object);

    std::unique_ptr<SceneObject> kept_;
    std::unique_ptr<SceneObject> scene_;
    UpdateList updateLists_[Component::kPhaseCount];
    std::vector<Ref<Component>> newcomers_;
    std::vector<Ref<SceneObject>> doomed_;
};

inline const std::string& ActiveSceneName() {
    return Stage::Get().scene().name;
}

/// Lets the object, and all below it, outlive its scene. It keeps its place in the world.
void KeepAcrossScenes(SceneObject& object);

/// The first shown component that is a `T`, or null.
template <class T>
T* FindFirst() {
    const std::vector<T*> all = Stage::Get().FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// The first shown object with that tag, or null.
SceneObject* FindWithTag(std::string_view tag);

/// For the `OnCreate` of a long-lived service: the first one becomes `instance` and is kept across scenes, and any
/// later one is destroyed with its object. Gives whether `self` is the one.
template <class T>
bool BecomeInstance(Ref<T>& instance, T& self) {
    if (instance) {
        Destroy(self.object());
        return false;
    }
    instance = self;
    KeepAcrossScenes(self.object());
    return true;
}

}  // namespace vask
