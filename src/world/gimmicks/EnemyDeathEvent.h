#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vask {

class EnemyCreater;

/// Watches spawn areas until none of their enemies is left.
class EnemyDeathEvent : public Component {
public:
    std::vector<Ref<EnemyCreater>> checkCreaterList;

    FIELDS(checkCreaterList)

protected:
    virtual void CompleteEvent() {}

private:
    void OnStart() override { StartRoutine(Watch()); }
    Routine Watch();
    bool HasEnemies() const;
};

}  // namespace vask
