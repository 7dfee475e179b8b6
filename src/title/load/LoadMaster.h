#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Runs the scene "Load": makes the chosen slot ready to play once the tables are there, and enters its first scene.
class LoadMaster final : public Component {
private:
    void OnStart() override;
    Routine LoadData();
    static void MoveScene();
};

}  // namespace vask
