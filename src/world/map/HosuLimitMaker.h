#pragma once

#include "engine/content/Template.h"

namespace vask {

class LimitHosuPanel;

/// Gives its map a walking budget.
class HosuLimitMaker : public Component {
public:
    Template<LimitHosuPanel> counter;

    FIELDS(counter)

private:
    void OnStart() override;
};

}  // namespace vask
