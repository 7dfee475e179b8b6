#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// What a map has to say on the hero's first visit at a story rank.
class RankMessage : public Component {
public:
    std::vector<TalkSet> rankMessageList;

    FIELDS(rankMessageList)

    /// Shows the pages for the present rank as soon as nothing else is open, unless this slot has seen them.
    void MessageInit() { StartRoutine(ShowWhenFree()); }

private:
    Routine ShowWhenFree();
    std::vector<std::string> PagesOf(int rank) const;
};

}  // namespace vask
