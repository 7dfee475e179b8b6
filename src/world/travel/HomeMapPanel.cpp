/*
 * Rebuilds the list from the map table at each opening, keeping maps of one category whose rank
 * the hero has reached, and empties it on closing.
 */
#include "world/travel/HomeMapPanel.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "world/travel/MapContent.h"

namespace vask {
namespace {

constexpr int kListedCategory = 1;

}  // namespace

void HomeMapPanel::PanelInit() {
    Open();
    // Old rows go first, so opening twice without closing lists no map twice.
    DestroyChildren(*contentParent);
    for (const MapNameData& map : ResourcesMaster::Get().mapNameTable.All) {
        if (map.Category != kListedCategory || map.Rank > CurrentHero().storyRank) continue;
        if (const Ref<MapContent> row = Instantiate(mapContent, *contentParent)) row->ContentInit(map);
    }
    scrollRect->ScrollToTop();
}

void HomeMapPanel::SelfClose() {
    Panel::SelfClose();
    DestroyChildren(*contentParent);
}

}  // namespace vask
