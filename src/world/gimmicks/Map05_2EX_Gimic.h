#pragma once

#include "world/gimmicks/ContactGimmick.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// A lock that reveals something to a hero who has found its key.
class Map05_2EX_Gimic : public ContactGimmick {
public:
    Ref<SceneObject> gimicObject;
    bool isTriggered = false;
    TalkSet enableTalk;
    TalkSet disableTalk;

    FIELDS(gimicObject, isTriggered, enableTalk, disableTalk)

private:
    void OnHeroContact() override;
    void Reveal();
};

}  // namespace vask
