#pragma once

#include "engine/scene/Component.h"

namespace vask {

class EnemyCreater;

/// Makes a spawn area's enemies keep up with the hero.
class LevelUpdater : public Component {
public:
    Ref<EnemyCreater> targerCreater;

    FIELDS(targerCreater)

private:
    void OnStart() override;
};

}  // namespace vask
