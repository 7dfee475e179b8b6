/*
 * Holds the live objects as two trees, one kept and one for the current scene, and takes their
 * components from first start through per-frame calls to destruction. A component handed to Enlist
 * waits in newcomers_ until StartNewcomers starts it, and only then joins the update lists. Doom
 * merely marks and queues an object; DestroyDoomed, which SwapScene and Clear also run, calls the
 * hooks and then frees it.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace vask {
namespace {

// Visits parents before children; a hidden object cuts off everything below it. The visitor must
// not change the tree, whose child lists are being walked.
template <class Visitor>
void ForEachShown(SceneObject& object, const Visitor& visit) {
    if (!object.isShown()) return;
    visit(object);
    for (const auto& child : object.children()) ForEachShown(*child, visit);
}

}  // namespace

Stage::Stage()
    : kept_(std::make_unique<SceneObject>("")),
      scene_(std::make_unique<SceneObject>("")),
      updateLists_{{Component::kFixedUpdate, &Component::OnFixedUpdate},
                   {Component::kUpdate, &Component::OnUpdate},
                   {Component::kLateUpdate, &Component::OnLateUpdate}} {
    kept_->Wake();
    scene_->Wake();
}

Stage::~Stage() {
    // The hooks must run while the lists and trees still exist, so this cannot be left to the
    // members' destructors.
    Clear();
}

std::vector<Component*> Stage::ShownComponents() const {
    std::vector<Component*> shown;
    const auto collect = [&](SceneObject& object) {
        for (const auto& component : object.components()) shown.push_back(component.get());
    };
    ForEachShown(*kept_, collect);
    ForEachShown(*scene_, collect);
    return shown;
}

std::vector<SceneObject*> Stage::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    const auto collect = [&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
    };
    ForEachShown(*kept_, collect);
    ForEachShown(*scene_, collect);
    return found;
}

void Stage::Enlist(Component& component) {
    // Delist does not touch newcomers_, so a component may wait here after it has stopped, or
    // twice. StartNewcomers sorts out both.
    if (!component.isStarted_) return newcomers_.push_back(component);
    for (UpdateList& list : updateLists_) list.Add(component);
}

void Stage::Delist(Component& component) {
    for (UpdateList& list : updateLists_) list.Remove(component);
}

void Stage::StartNewcomers() {
    // An OnStart may bring in more components. They land in the emptied newcomers_ and start in
    // another round of the same call.
    while (!newcomers_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(newcomers_, {});
        std::erase(batch, Ref<Component>());
        // Empty references had to go first, since the sort dereferences each one. Equal orders
        // keep their queueing order: 5, 0, 5 starts the 0, then the first 5, then the second.
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->StartOrder(); });

        for (const Ref<Component>& component : batch) {
            if (component->isStarted_ || !component->isRunning_ || component->object().IsBeingDestroyed()) continue;
            // Must be set before Enlist, which would otherwise queue the component as a newcomer
            // again.
            component->isStarted_ = true;
            Enlist(*component);
            component->OnStart();
        }
    }
}

void Stage::Doom(SceneObject& object) {
    // The flag keeps an object from being queued twice.
    if (!std::exchange(object.isDoomed_, true)) doomed_.push_back(object);
}

void Stage::DestroyDoomed() {
    // Hooks may doom further objects, which a later round takes.
    while (!doomed_.empty()) {
        std::vector<Ref<SceneObject>> batch = std::exchange(doomed_, {});
        std::erase(batch, Ref<SceneObject>());
        // The whole batch is hidden before the first OnDestroy runs.
        for (const Ref<SceneObject>& object : batch) object->Hide();
        for (const Ref<SceneObject>& object : batch) {
            for (Component* component : object->GetAllBelow<Component>()) {
                // When an object and its descendant are both doomed, the descendant's components
                // turn up twice; clearing the flag gives each a single OnDestroy.
                if (!std::exchange(component->isCreated_, false)) continue;
                // A hook may have shown the object again, which leaves its other components running.
                component->RefreshRunning();
                component->OnDestroy();
                component->StopRoutines();
            }
        }
        // A routine's locals may still point at its component, so routines go first.
        Scheduler::Get().Sweep();
        for (const Ref<SceneObject>& object : batch) {
            // The reference is empty if the object went with an ancestor detached earlier in this
            // loop. A top has no parent and stays for SwapScene or Clear to deal with.
            if (object && object->parent_) object->Detach();
        }
    }
}

void Stage::SwapScene(std::unique_ptr<SceneObject> next) {
    const std::string oldName = scene_->name;
    Doom(*scene_);
    DestroyDoomed();

    scene_ = std::move(next);
    // Listeners already find the next top in scene(), though it is not yet awake.
    if (!oldName.empty()) sceneUnloaded.Emit(oldName);
    scene_->Wake();
}

void Stage::Clear() {
    Doom(*scene_);
    Doom(*kept_);
    DestroyDoomed();
    for (SceneObject* top : {scene_.get(), kept_.get()}) {
        top->children_.clear();
        top->components_.clear();
    }
}

void KeepAcrossScenes(SceneObject& object) {
    SceneObject& kept = Stage::Get().kept();
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (above == &kept) return;
    }
    // Read before the move, while the old parent still counts: below a parent at 100, a local 5
    // becomes 105.
    object.localPosition = object.position();
    object.SetParent(kept);
}

SceneObject* FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> all = Stage::Get().FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace vask
