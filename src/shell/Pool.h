#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

/// Copies of one template that are used again and again. A copy goes back to the pool by hiding itself.
class Pool : public Component {
public:
    Template<> original;
    int maxCount = 100;
    int prepareCount = 0;  ///< How many copies trimming leaves.
    int interval = 1;      ///< Seconds between trims; 0 for none. Code sets it through `SetInterval`.

    FIELDS(original, maxCount, prepareCount, interval)

    /// The pool of that template, which is made if there is none yet.
    static Pool& GetObjectPool(const TemplatePath& original);

    /// A shown copy, or null when all `maxCount` are in use. Only a new copy is put under `parent`.
    SceneObject* GetInstance(SceneObject& parent);
    SceneObject* GetInstance() { return GetInstance(object()); }

    /// The same, as a component of the copy: `pool->GetInstance<DamageTextObject>()`.
    template <class T>
    T* GetInstance() {
        SceneObject* copy = GetInstance();
        return copy ? copy->Get<T>() : nullptr;
    }

    /// Destroys idle copies, oldest first, until no more than `max` are held.
    void RemoveObject(int max);

    void SetInterval(int seconds);

private:
    void OnEnable() override { RestartTrimming(); }
    void OnDisable() override { StopRoutines(); }
    void OnDestroy() override;

    void ForgetDestroyed();
    void RestartTrimming();
    Routine Trim();

    static inline Ref<SceneObject> poolAttachedObject;  ///< Carries the pools that `GetObjectPool` makes.

    std::vector<Ref<SceneObject>> pooledObjectList;
};

}  // namespace vask
