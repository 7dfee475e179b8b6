#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vask {

/// Makes the rows of a long list over several frames, behind the loading overlay. A screen keeps one as a member,
/// starts it once it is shown, and stops it when it closes.
class ListBuilder {
public:
    /// The most rows that are made in a frame. The first has the screen's own opening to do as well.
    struct Pace {
        int firstFrame = 8;
        int laterFrames = 20;
    };

    explicit ListBuilder(Pace pace) : pace_(pace) {}
    ListBuilder() = default;

    /// Calls `makeRow` with 0 up to `rowCount`, and `finish` a frame after the last. Replaces a build under way.
    void Start(Component& screen, int rowCount, std::function<void(int)> makeRow, std::function<void()> finish = {});

    /// Abandons a build under way and takes its overlay down.
    void Stop();

private:
    Routine Build(int rowCount, std::function<void(int)> makeRow, std::function<void()> finish);
    void CloseOverlay();

    Pace pace_;
    RoutineHandle routine_;
    bool isBuilding_ = false;
};

}  // namespace vask
