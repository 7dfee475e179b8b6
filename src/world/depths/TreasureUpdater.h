#pragma once

#include "engine/scene/Component.h"

namespace vask {

class TreasureBox;

/// Fills a chest of the end dungeon, the more richly the deeper it lies.
class TreasureUpdater final : public Component {
public:
    Ref<TreasureBox> targerBox;

    FIELDS(targerBox)

private:
    void OnStart() override;
};

/// Fills a chest of the story's maps with a handful of one of the end dungeon's treasures.
class TreasureUpdaterMap6 final : public Component {
public:
    Ref<TreasureBox> targerBox;

    FIELDS(targerBox)

private:
    void OnStart() override;
};

}  // namespace vask
