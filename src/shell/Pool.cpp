/*
 * Lends out copies of a template and takes back those that hide themselves. `GetInstance` reuses
 * the first hidden copy or makes one, while the `Trim` routine destroys surplus hidden ones at
 * each interval. Both work on `pooledObjectList` and call `ForgetDestroyed` first, since a copy
 * can also be destroyed from outside.
 */
#include "shell/Pool.h"

#include "engine/scene/Stage.h"

namespace vask {

Pool& Pool::GetObjectPool(const TemplatePath& original) {
    Stage& stage = Stage::Get();
    // Looks among the kept objects as well as in the scene, so a pool that is already there is
    // shared.
    for (const SceneObject* top : {&stage.scene(), &stage.kept()}) {
        for (Pool* pool : top->GetAllBelow<Pool>()) {
            if (pool->original.path == original.path) return *pool;
        }
    }
    if (!poolAttachedObject) poolAttachedObject = stage.scene().AddChild("ObjectPool");
    Pool& pool = poolAttachedObject->Add<Pool>();
    pool.original.path = original.path;
    return pool;
}

SceneObject* Pool::GetInstance(SceneObject& parent) {
    ForgetDestroyed();
    for (const Ref<SceneObject>& held : pooledObjectList) {
        if (held->isActive()) continue;
        SceneObject* idle = held.get();
        idle->Show();
        return idle;
    }
    // Only reached when every held copy is showing.
    if (std::ssize(pooledObjectList) >= maxCount) return nullptr;

    SceneObject* made = InstantiateObject(original, parent);
    if (!made) return nullptr;
    made->Show();
    pooledObjectList.emplace_back(made);
    return made;
}

// Showing copies are never destroyed, so more than `max` may remain: with 12 held, 4 of them
// hidden, and a `max` of 5, the surplus is 7 but 8 stay.
void Pool::RemoveObject(int max) {
    ForgetDestroyed();
    auto surplus = std::ssize(pooledObjectList) - max;
    for (const Ref<SceneObject>& held : pooledObjectList) {
        if (surplus <= 0) break;
        if (held->isActive()) continue;
        Destroy(*held);
        --surplus;
    }
    ForgetDestroyed();
}

void Pool::SetInterval(int seconds) {
    // Setting the same value again must not restart the routine, which would trim at once.
    if (interval == seconds) return;
    interval = seconds;
    RestartTrimming();
}

void Pool::OnDestroy() {
    // Copies may stand under other parents, which outlive the pool.
    ForgetDestroyed();
    for (const Ref<SceneObject>& held : pooledObjectList) Destroy(*held);
    pooledObjectList.clear();
}

void Pool::ForgetDestroyed() {
    std::erase_if(pooledObjectList, [](const auto& held) { return !held || held->IsBeingDestroyed(); });
}

void Pool::RestartTrimming() {
    StopRoutines();
    // The old routine has been stopped by now, so two never trim side by side.
    if (isRunning() && interval > 0) StartRoutine(Trim());
}

Routine Pool::Trim() {
    while (true) {
        // Trims first and waits afterwards. With a `prepareCount` of 0 every hidden copy goes.
        RemoveObject(prepareCount);
        co_await Seconds(static_cast<float>(interval));
    }
}

}  // namespace vask
