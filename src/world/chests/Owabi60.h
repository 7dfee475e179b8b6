#pragma once

#include "engine/scene/Component.h"

namespace vask {

class TreasureBox;

/// A gift, once to a slot, that makes up for its failed upgrades.
class Owabi60 : public Component {
public:
    Ref<TreasureBox> box;

    FIELDS(box)

private:
    void OnStart() override;
    Routine RecordOnceTaken();
};

}  // namespace vask
