#pragma once

#include <deque>
#include "engine/scene/Component.h"
#include "shell/toasts/StockData.h"

namespace vask {

class InfoContent;

/// Announces small pieces of news, one at a time. A burst beyond its queue is dropped.
class InfoShowPanel : public Component {
public:
    Ref<InfoContent> infoContent;

    FIELDS(infoContent)

    /// Starts afresh, with nothing queued or shown.
    void PanelInit();
    void AddContent(std::string getName, Sprite getImage, int colorNum = 0);

private:
    void OnEnable() override { PanelInit(); }
    Routine ShowQueued();

    std::deque<StockData> stockDataList;
};

}  // namespace vask
