#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace vask {

/// A trigger area that leads out of the map when the hero steps into it.
class MapExit : public Component {
public:
    void OnTriggerEnter(SceneObject& other) final;

protected:
    virtual void OnHeroEnter() = 0;

    /// Asks a yes/no question, and closes the message window after either answer.
    void Confirm(const std::string& question, std::function<void()> onYes);

    /// For the start of an exit that only appears later in the story.
    void RemoveBelowRank(int rank);
};

/// An exit whose destination the map gives.
class DirectedExit : public MapExit {
public:
    std::string nextSceneName;
    int startPosNumber = 0;

    FIELDS(nextSceneName, startPosNumber)

protected:
    void Travel() const;
};

}  // namespace vask
