#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace vask {

/// The places at which the hero can enter a map, numbered from 0.
class StartPointParent : public Component {
public:
    std::vector<Ref<SceneObject>> startPointList;

    FIELDS(startPointList)

    /// Puts the hero and the camera at the entry that the last exit named, or at the first if there is no such.
    void ParentInit();

private:
    void OnCreate() override;
    void PlaceHero() const;
};

}  // namespace vask
