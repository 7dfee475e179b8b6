#pragma once

#include "base/Ref.h"

namespace vask {

/// Every call that points upward, from a lower folder's signal to a higher folder's code. They last as long as it does.
class Wiring : public Tracked {
public:
    Wiring();

private:
    void ConnectMaterials();
    void ConnectHeader();
    void ConnectStory();
};

}  // namespace vask
