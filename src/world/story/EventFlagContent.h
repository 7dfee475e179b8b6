#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vask {

/// Shows or hides objects by the value that an event flag has when the map begins.
class EventFlagContent : public Component {
public:
    std::string eventMemo;  ///< A note for whoever edits the map.
    int checkEventNum = 0;
    int amount = 0;
    bool isAlways = false;  ///< Values above `amount` show the objects too.
    std::vector<Ref<SceneObject>> appeObjectList;

    FIELDS(eventMemo, checkEventNum, amount, isAlways, appeObjectList)

private:
    void OnStart() override;
    Routine ApplyNextFrame();
};

}  // namespace vask
