#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// A barred way that stands open, from the next visit on, once the hero has come far enough.
class Passage : public Component {
public:
    Ref<SceneObject> collisionObject;  ///< What bars it.
    Ref<SceneObject> moveObject;       ///< What leads through it.

    FIELDS(collisionObject, moveObject)

private:
    void OnStart() final;
    virtual bool IsEarned() const = 0;
};

/// Opened by defeating its guardian.
class GardenUra_Jigen_Gimic : public Passage {
    bool IsEarned() const override;
};

/// Opened late in the story.
class Home_Jigen_Gimic : public Passage {
    bool IsEarned() const override;
};

}  // namespace vask
