#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The gate of the prison tower, where a climb is bought with dark coins.
class SceneChangeZone_ArenaUra final : public DirectedExit {
public:
    int needAmount = 0;

    DERIVED_FIELDS(DirectedExit, needAmount)

private:
    void OnHeroEnter() override;
};

/// The stairs to the tower's next floor and its stronger monsters.
class SceneChangeZone_Ura final : public DirectedExit {
private:
    void OnHeroEnter() override;
};

}  // namespace vask
