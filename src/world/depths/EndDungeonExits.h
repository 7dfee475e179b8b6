#pragma once

#include "world/exits/SceneChangeZone_Kakunin.h"
#include "world/exits/SceneChangeZone_Key.h"

namespace vask {

/// The locked short cut, which comes out some way above the deepest floor reached.
class SceneChangeZone_EndTochu final : public SceneChangeZone_Key {
private:
    void OnUnlocked() override;
};

/// The stairs to whichever hall the new floor calls for.
class SceneChangeZone_MugenNext final : public MapExit {
public:
    int startPosNumber = 0;
    bool isTreasureRoom = false;  ///< With nothing to fight, taking the stairs is what clears the floor.

    FIELDS(startPosNumber, isTreasureRoom)

private:
    void OnHeroEnter() override;
};

/// Ends the run, after asking.
class SceneChangeZone_MugenFinish final : public SceneChangeZone_Kakunin {};

}  // namespace vask
