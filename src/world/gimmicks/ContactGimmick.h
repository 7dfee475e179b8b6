#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// Something that acts when the hero steps into it or bumps against it.
class ContactGimmick : public Component {
public:
    void OnTriggerEnter(SceneObject& other) final {
        if (other.tag == "Hero") OnHeroContact();
    }
    void OnCollisionEnter(SceneObject& other) final { OnTriggerEnter(other); }

protected:
    virtual void OnHeroContact() = 0;
};

}  // namespace vask
