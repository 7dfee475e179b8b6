#include "world/story/RankMessage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {
namespace {

/// An answer that leads off the map closes its window a frame before the map goes, so that counts as busy too.
bool IsPlayerFree() {
    return !IsFrozen() && !Hub().noneControllPanel->isActive();
}

}  // namespace

Routine RankMessage::ShowWhenFree() {
    co_await Until(IsPlayerFree);

    const int rank = CurrentHero().storyRank;
    const std::string key = fmt::format("{}{}", ActiveSceneName(), rank);
    std::vector<std::string>& seen = CurrentSlot().rankMessageList;
    const std::vector<std::string> pages = PagesOf(rank);
    if (pages.empty() || std::ranges::count(seen, key) > 0) co_return;
    seen.push_back(key);
    Hub().textWindowPanel->ShowText(pages);
}

std::vector<std::string> RankMessage::PagesOf(int rank) const {
    std::vector<std::string> pages;
    for (const TalkSet& talk : rankMessageList) {
        if (talk.rank == rank) pages.insert(pages.end(), talk.GetTalkList().begin(), talk.GetTalkList().end());
    }
    return pages;
}

}  // namespace vask
