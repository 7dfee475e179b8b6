#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vask {

Vec2 Pose::ToLocal(Vec2 world) const {
    const Vec2 offset = rotation == 0 ? world - position : (world - position).Rotated(-rotation);
    return {scale.x == 0 ? 0 : offset.x / scale.x, scale.y == 0 ? 0 : offset.y / scale.y};
}

Pose SceneObject::WorldPose() const {
    if (!parent_) return {localPosition, rotation, scale};
    const Pose above = parent_->WorldPose();
    const bool isMirrored = above.scale.x * above.scale.y < 0;
    return {above.ToWorld(localPosition), above.rotation + (isMirrored ? -rotation : rotation), above.scale * scale};
}

void SceneObject::SetActive(bool isActive) {
    if (isActive_ == isActive) return;
    isActive_ = isActive;
    if (parent_) parent_->AnnounceChildrenChanged();
    RefreshShown();
}

bool SceneObject::IsBeingDestroyed() const {
    return isDoomed_ || (parent_ && parent_->IsBeingDestroyed());
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return Adopt(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    AnnounceChildrenChanged();
    if (isAwake_ && !adopted.isAwake_) {
        adopted.Wake();
    } else {
        adopted.RefreshShown();
    }
    return adopted;
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (parent_ == &newParent) return;
    for (const SceneObject* above = &newParent; above; above = above->parent_) {
        if (above == this) Panic(fmt::format("\"{}\" cannot be put below itself", Path()));
    }
    newParent.Adopt(Detach());
}

void SceneObject::SetSiblingIndex(size_t index) {
    Children& siblings = parent_->children_;
    const auto from = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent_->AnnounceChildrenChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->AnnounceChildrenChanged();
    return self;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    for (const auto& child : children_) {
        if (SceneObject* found = child->Find(path)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    const std::string above = parent_ ? parent_->Path() : "";
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    if (isAwake_) {
        attached.Create();
        attached.RefreshRunning();
    }
    return attached;
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components_) all.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(all);
}

// Hooks may rearrange the tree, so here and below the flags are settled first and the hooks called from a list.
void SceneObject::Wake() {
    std::vector<Component*> all;
    MarkAwake();
    CollectComponents(all);
    for (Component* component : all) component->Create();
    for (Component* component : all) component->RefreshRunning();
}

void SceneObject::MarkAwake() {
    isAwake_ = true;
    isShown_ = isActive_ && (!parent_ || parent_->isShown_);
    for (const auto& child : children_) child->MarkAwake();
}

void SceneObject::RefreshShown() {
    std::vector<Component*> affected;
    MarkShown(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::MarkShown(std::vector<Component*>& affected) {
    const bool isShown = isAwake_ && isActive_ && (!parent_ || parent_->isShown_);
    if (isShown == isShown_) return;
    isShown_ = isShown;
    for (const auto& component : components_) {
        if (!isShown) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->MarkShown(affected);
}

void SceneObject::AnnounceChildrenChanged() {
    if (!isAwake_) return;
    // By index, since a hook may add components.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        if (components_[i]->isCreated_) components_[i]->OnChildrenChanged();
    }
}

void Destroy(SceneObject& object) {
    Stage::Get().Doom(object);
}

void DestroyChildren(SceneObject& object) {
    for (size_t i = 0; i < object.children().size(); ++i) {
        Destroy(*object.children()[i]);
        object.children()[i]->Hide();
    }
}

}  // namespace vask
